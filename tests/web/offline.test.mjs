// After one visit the app is on the phone: it starts and plays with no network at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { browserForFile, phone, open, until, answer, site, root } from './harness.mjs';
import { serve } from '../../web/serve.mjs';

const run = browserForFile();

test('after one visit the game starts and plays offline', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  // The worker has cached every file of the build once it is active.
  const cached = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('yarisma-')));
    return { active: registration.active !== null, files: (await cache.keys()).length };
  });
  assert.ok(cached.active);
  assert.ok(cached.files >= 9, `only ${cached.files} files cached`);

  await context.setOffline(true);
  page.problems = [];
  await page.reload();
  await page.waitForFunction(() => performance.getEntriesByName('yarisma-first-frame').length > 0);
  const s = await until(page, 'a question', (st) => st.game.level === 1 && st.game.question !== '');
  assert.equal(s.game.options.length, 4);
  const next = await answer(page, true);
  assert.equal(next.game.level, 2);
  // Other addresses of the site come from the same copy.
  await page.goto(run.url + '?locale=tr-TR');
  await until(page, 'the game again', (st) => st.game.level === 1);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a new build is cached whole beside the old one, and replaces it only once no page uses the old', async () => {
  // A copy of the site that can be rebuilt under the page.
  const dir = mkdtempSync(join(tmpdir(), 'yarisma-site-'));
  cpSync(site, dir, { recursive: true });
  const server = await serve(dir);
  const context = await phone(run.browser);
  const page = await open(context, server.url);
  const cacheNames = () => page.evaluate(() => caches.keys());
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [first] = await cacheNames();

  // The next build: one file changed, the worker written anew with its version.
  appendFileSync(join(dir, 'frontend.js'), '\n// the next build\n');
  execFileSync('/usr/bin/python3', [join(root, 'web', 'make_worker.py'), join(root, 'web', 'sw.js'), dir]);
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const next = registration.installing || registration.waiting;
    if (next && next.state !== 'installed') {
      await new Promise((done) => next.addEventListener('statechange', () => {
        if (next.state === 'installed' || next.state === 'redundant') done();
      }));
    }
  });
  const both = await cacheNames();
  assert.equal(both.length, 2, `caches: ${both}`);
  assert.ok(both.includes(first));
  // The open page still gets its own build's files.
  const served = await page.evaluate(() => fetch('frontend.js').then((r) => r.text()));
  assert.ok(!served.includes('the next build'));

  // Once no page of the old build is open, the next visit runs the new one alone.
  await page.close();
  const again = await open(context, server.url);
  await again.evaluate(() => navigator.serviceWorker.ready);
  const names = await again.evaluate(async () => {
    for (let i = 0; i < 50 && (await caches.keys()).length > 1; ++i) {
      await new Promise((done) => setTimeout(done, 100));
    }
    return caches.keys();
  });
  assert.equal(names.length, 1);
  assert.notEqual(names[0], first);
  const fresh = await again.evaluate(() => fetch('frontend.js').then((r) => r.text()));
  assert.ok(fresh.includes('the next build'));
  await context.close();
  server.close();
  rmSync(dir, { recursive: true, force: true });
});
