// The Android package's page as its activity shows it: the APK's own assets/ served under the
// activity's origin with the types its smali gives them, opened at the address the activity
// loads. What the activity does is read from its smali, so the two cannot drift apart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { browserForFile, phone, open, until, tap, answer, root, site } from './harness.mjs';

const run = browserForFile();
const smali = (name) => readFileSync(join(root, 'android/smali/io/github/yarisma', name), 'utf8');
const main = smali('Main.smali');
const START = main.match(/const-string v\d+, "(https:\/\/appassets\.androidplatform\.net\/[^"]*)"/)[1];
const ORIGIN = new URL(START).origin;
const PREFIX = `${ORIGIN}/assets/`;
// What onBackPressed evaluates in the page.
const BACK = main.match(/const-string v\d+, "(document\.dispatchEvent[^"]*)"/)[1];
// The activity's table of a name's ending and its type, in the order it tries them.
const TYPES = (() => {
  const clinit = smali('Assets.smali').match(/<clinit>[\s\S]*?\.end method/)[0];
  const strings = [...clinit.matchAll(/const-string v\d+, "([^"]*)"/g)].map((m) => m[1]);
  const pairs = [];
  for (let i = 0; i < strings.length; i += 2) pairs.push([strings[i], strings[i + 1]]);
  return pairs;
})();
const typeOf = (name) => (TYPES.find(([end]) => name.endsWith(end)) || [])[1];
const withCharset = (type) =>
  type.startsWith('text/') || type.endsWith('json') ? `${type}; charset=utf-8` : type;

const version = readFileSync(join(root, 'CMakeLists.txt'), 'utf8')
  .match(/project\(yarisma VERSION ([0-9.]+)/)[1];
const apk = process.env.YARISMA_APK || join(dirname(site), `yarisma-${version}.apk`);
let unpacked;

function files(dir) {
  return readdirSync(dir, { recursive: true })
    .filter((name) => statSync(join(dir, name)).isFile())
    .map((name) => relative(dir, join(dir, name)))
    .sort();
}

before(() => {
  if (!existsSync(apk)) {
    throw new Error(`no ${apk}: build it with cmake --build --preset web --target apk`);
  }
  unpacked = mkdtempSync(join(tmpdir(), 'yarisma-apk-'));
  execFileSync('unzip', ['-q', apk, 'assets/*', '-d', unpacked]);
});
after(() => unpacked && rmSync(unpacked, { recursive: true, force: true }));

// Serves the unpacked assets/ as the activity does: an empty 404 for anything else of its
// origin; any other origin is refused and noted.
async function asTheActivity(context) {
  const elsewhere = [];
  await context.route('**/*', (route) => {
    elsewhere.push(route.request().url());
    return route.abort();
  });
  await context.route(`${ORIGIN}/**`, (route) => {
    const url = route.request().url();
    const name = url.startsWith(PREFIX) ? decodeURIComponent(new URL(url).pathname.slice(8)) : '';
    const file = join(unpacked, 'assets', name);
    if (name === '' || name.includes('..') || !existsSync(file) || !statSync(file).isFile()) {
      return route.fulfill({ status: 404, contentType: 'text/plain', body: '' });
    }
    const type = typeOf(name) || 'application/octet-stream';
    return route.fulfill({ status: 200, contentType: withCharset(type), body: readFileSync(file) });
  });
  return elsewhere;
}

test('the package carries the site as built, byte for byte, each file of a type the activity knows', () => {
  // The shell changes no file of the site: the page learns where it runs from its address.
  const assets = join(unpacked, 'assets');
  assert.deepEqual(files(assets), files(site));
  for (const name of files(site)) {
    assert.ok(readFileSync(join(assets, name)).equals(readFileSync(join(site, name))), name);
    assert.ok(typeOf(name), `the activity serves ${name} with no type of its own`);
  }
  assert.equal(typeOf('yarisma.wasm'), 'application/wasm');
});

test('as the activity opens it, the game plays, keeps its records over a reload and stays on its origin', async () => {
  const context = await phone(run.browser);
  const elsewhere = await asTheActivity(context);
  const page = await open(context, START);
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));

  const s = await answer(page, true);
  assert.equal(s.game.level, 2);
  await tap(page, 'CekilJokeri');
  await until(page, 'the walk-away panel', (st) => st.game.panels.includes('CekilPaneli'));
  const kept = await page.evaluate(() => localStorage.getItem('yarisma/records.json'));
  assert.equal(JSON.parse(kept).best, 500);

  await page.reload();
  await page.waitForFunction(() => performance.getEntriesByName('yarisma-first-frame').length > 0);
  assert.equal(await page.evaluate(() => localStorage.getItem('yarisma/records.json')), kept);
  // The next game's end reads them: the best is still the first game's.
  await tap(page, 'CekilJokeri');
  await until(page, 'the walk-away panel', (st) => st.game.panels.includes('CekilPaneli'));
  await page.waitForFunction(() => document.getElementById('live').textContent.includes('En iyi:'));
  assert.match(await page.textContent('#live'), /En iyi: 500$/);

  assert.deepEqual(elsewhere, []);
  assert.deepEqual(page.problems, []);
  // The module compiled as it streamed in, so it came as application/wasm.
  assert.ok(!lines.some((l) => l.includes('compiling the module late')), lines.join('\n'));
  await context.close();
});

test('the back key closes an open panel, as Escape does', async () => {
  const context = await phone(run.browser);
  await asTheActivity(context);
  const page = await open(context, START);
  await tap(page, 'SeyirciJokeri');
  await until(page, 'the audience panel', (s) => s.game.panels.includes('SeyirciPaneli'));
  await page.evaluate(BACK);
  await until(page, 'the panel closed', (s) => s.game.panels.length === 0);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('in the shell the page keeps no offline copy and offers no install; on the web it does both', async () => {
  const cases = [
    { where: 'the shell', url: START, registers: false, prompts: false },
    { where: 'the web', url: START.replace(/\?shell=android$/, ''), registers: true, prompts: true },
  ];
  assert.notEqual(cases[0].url, cases[1].url, 'the activity loads the page with ?shell=android');
  for (const c of cases) {
    const context = await phone(run.browser);
    await asTheActivity(context);
    await context.addInitScript(() => {
      window.registered = [];
      const register = ServiceWorkerContainer.prototype.register;
      ServiceWorkerContainer.prototype.register = function (...args) {
        window.registered.push(String(args[0]));
        return register.apply(this, args);
      };
    });
    const page = await open(context, c.url);
    const seen = await page.evaluate(() => {
      const prompt = new Event('beforeinstallprompt', { cancelable: true });
      dispatchEvent(prompt);
      return { registers: window.registered.length > 0, prompts: !prompt.defaultPrevented };
    });
    assert.deepEqual(seen, { registers: c.registers, prompts: c.prompts }, c.where);
    await context.close();
  }
});
