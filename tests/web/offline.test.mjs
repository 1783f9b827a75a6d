// After one visit the app is on the phone: it starts and plays with no network at all.
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { test, browserForFile, phone, open, firstFrame, until, answer, within, site, root, LIMIT }
  from './harness.mjs';

const run = browserForFile();

test('after one visit the game starts and plays offline', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  // The worker has cached every file of the build once it is active.
  const cached = await within('the worker active', page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('yarisma-')));
    return { active: registration.active !== null, files: (await cache.keys()).length };
  }));
  assert.ok(cached.active);
  assert.ok(cached.files >= 9, `only ${cached.files} files cached`);

  await context.setOffline(true);
  page.problems = [];
  await page.reload({ timeout: LIMIT });
  await firstFrame(page);
  const s = await until(page, 'a question', (st) => st.game.level === 1 && st.game.question !== '');
  assert.equal(s.game.options.length, 4);
  const next = await answer(page, true);
  assert.equal(next.game.level, 2);
  // Other addresses of the site come from the same copy.
  await page.goto(run.url + '?locale=tr-TR', { timeout: LIMIT });
  await until(page, 'the game again', (st) => st.game.level === 1);
  assert.deepEqual(page.problems, []);
});

// The next build's state as the origin's workers see it: which caches there are, and whether a
// worker still waits for the old build's pages to go.
async function workersSee(context) {
  for (const worker of context.serviceWorkers()) {
    try {
      return await worker.evaluate(async () => ({
        caches: await caches.keys(),
        waiting: self.registration.waiting !== null,
        active: self.registration.active?.state,
      }));
    } catch {
      // stopped between the listing and the question: ask the next one
    }
  }
  return { caches: [], waiting: false, active: 'no worker running' };
}

// The folder's files, by their names in it.
const filesOf = (dir) => readdirSync(dir, { recursive: true })
  .filter((name) => statSync(join(dir, name)).isFile()).sort();

test('a new build is cached whole beside the old one, and replaces it only once no page uses the old', async (t) => {
  // A copy of the site, and of the files the build makes it from, so it can be rebuilt under
  // the page.
  const dir = mkdtempSync(join(tmpdir(), 'yarisma-site-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const stage = join(dir, 'stage');
  const served = join(dir, 'site');
  cpSync(join(dirname(site), 'stage'), stage, { recursive: true });
  cpSync(site, served, { recursive: true });
  const fetched = [];
  const server = await run.serve(served, { seen: (path) => fetched.push(path) });
  const context = await phone(run.browser);
  const page = await open(context, server.url);
  const cacheNames = () => page.evaluate(() => caches.keys());
  await within('the first build\'s worker active', page.evaluate(() => navigator.serviceWorker.ready));
  const [first] = await cacheNames();
  const frontend = () => filesOf(served).find((name) => /^frontend\.[0-9a-f]{16}\.js$/.test(name));
  const old = frontend();

  // The next build: one file changed, the site written anew from the stage.
  appendFileSync(join(stage, 'frontend.js'), '\n// the next build\n');
  execFileSync('/usr/bin/python3', [join(root, 'web', 'make_site.py'), join(root, 'web', 'sw.js'),
                                    stage, served, ...filesOf(stage)]);
  const next = frontend();
  assert.ok(!filesOf(served).includes(old), 'the old build\'s frontend is still in the site');
  fetched.length = 0;
  await within('the next build\'s worker installed', page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const next = registration.installing || registration.waiting;
    if (next && next.state !== 'installed') {
      await new Promise((done) => next.addEventListener('statechange', () => {
        if (next.state === 'installed' || next.state === 'redundant') done();
      }));
    }
  }));
  const both = await cacheNames();
  assert.equal(both.length, 2, `caches: ${both}`);
  assert.ok(both.includes(first));
  // Of the files named by their content, only the changed one came over the network.
  assert.deepEqual(fetched.filter((path) => /\.[0-9a-f]{16}\./.test(path)), ['/' + next]);
  // The open page still gets its own build's files, though the site has them no more.
  const own = await page.evaluate((name) => fetch(name).then((r) => r.text()), old);
  assert.ok(own.length > 0 && !own.includes('the next build'));

  // Once no page of the old build is open, the next build takes over and clears the old cache.
  // The browser lets go of a closed page a moment after it is gone; a visit before that is
  // still the old build's, so the next visit waits for the takeover.
  await page.close();
  const end = Date.now() + LIMIT;
  let seen;
  while (!((seen = await workersSee(context)).active === 'activated' && !seen.waiting &&
           seen.caches.length === 1)) {
    if (Date.now() > end) {
      throw new Error(`gave up waiting for the next build to take over; the workers see ${JSON.stringify(seen)}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  assert.notEqual(seen.caches[0], first);
  const again = await open(context, server.url);
  assert.deepEqual(await again.evaluate(() => caches.keys()), seen.caches);
  const loaded = await again.evaluate(() => [...document.scripts].map((s) => s.src));
  assert.ok(loaded.some((src) => src.endsWith('/' + next)), loaded.join(' '));
  const fresh = await again.evaluate((name) => fetch(name).then((r) => r.text()), next);
  assert.ok(fresh.includes('the next build'));
});
