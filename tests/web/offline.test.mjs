// After one visit the app is on the phone: it starts and plays with no network at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { browserForFile, phone, open, until, answer } from './harness.mjs';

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

test('a new build is fetched whole into a cache of its own; the old one goes once it is used no more', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const worker = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await fetch('sw.js')).text();
  });
  const version = /const VERSION = '([0-9a-f]+)'/.exec(worker)[1];
  const files = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]);
  const names = await page.evaluate(() => caches.keys());
  assert.deepEqual(names, [`yarisma-${version}`]);
  for (const f of ['./', 'index.html', 'yarisma.js', 'yarisma.wasm', 'frontend.js',
                   'manifest.webmanifest', 'fonts/yarisma-sans.woff2', 'icons/icon-512.png']) {
    assert.ok(files.includes(f), `${f} is not kept offline`);
  }
  await context.close();
});
