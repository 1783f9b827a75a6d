// The Android package's page as its activity shows it (shell.mjs): the APK's own assets/ at
// the activity's origin, opened at the address the activity loads.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test, browserForFile, phone, open, firstFrame, waitInPage, until, tap, answer } from './harness.mjs';
import { START, BACK, typeOf, unpack, asTheActivity as serve } from './shell.mjs';

const run = browserForFile();
let unpacked;
before(() => {
  unpacked = unpack();
});
after(() => unpacked && unpacked.remove());
const asTheActivity = (context) => serve(context, unpacked.assets);

// (tools/apk_check.sh compares the assets with the site byte for byte: the package changes no
// file of the site, the page learns where it runs from its address.)
test('the activity has a type of its own for every file of the package\'s site', () => {
  const names = readdirSync(unpacked.assets, { recursive: true })
    .filter((name) => statSync(join(unpacked.assets, name)).isFile());
  const module = names.find((name) => /^yarisma\.[0-9a-f]{16}\.wasm$/.test(name));
  assert.ok(module, names.join(' '));
  for (const name of names) assert.ok(typeOf(name), `the activity serves ${name} as application/octet-stream`);
  assert.equal(typeOf(module), 'application/wasm');
});

test('as the activity opens it, the game plays, keeps its records over a reload and stays on its origin', async () => {
  const context = await phone(run.browser);
  const elsewhere = await asTheActivity(context);
  const lines = [];
  context.on('console', (m) => lines.push(m.text()));
  const page = await open(context, START);

  const s = await answer(page, true);
  assert.equal(s.game.level, 2);
  await tap(page, 'CekilJokeri');
  await until(page, 'the walk-away panel', (st) => st.game.panels.includes('CekilPaneli'));
  const kept = await page.evaluate(() => localStorage.getItem('yarisma/records.json'));
  assert.equal(JSON.parse(kept).best, 500);

  await page.reload();
  await firstFrame(page);
  assert.equal(await page.evaluate(() => localStorage.getItem('yarisma/records.json')), kept);
  // The next game's end reads them: the best is still the first game's.
  await tap(page, 'CekilJokeri');
  await until(page, 'the walk-away panel', (st) => st.game.panels.includes('CekilPaneli'));
  await waitInPage(page, 'the best read out',
    () => document.getElementById('live').textContent.includes('En iyi:'));
  assert.match(await page.textContent('#live'), /En iyi: 500$/);

  assert.deepEqual(elsewhere, []);
  assert.deepEqual(page.problems, []);
  // The module compiled as it streamed in, so it came as application/wasm.
  assert.ok(!lines.some((l) => l.includes('compiling the module late')), lines.join('\n'));
  await context.close();
});

test('the back key is Escape: it closes a panel, leaves from the win screen, and starts no sound', async () => {
  const context = await phone(run.browser);
  await asTheActivity(context);
  await context.addInitScript(() => {
    window.seen = { contexts: 0, closed: 0 };
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        window.seen.contexts += 1;
      }
    };
    window.close = () => { window.seen.closed += 1; };  // what the activity finishes on
  });
  const page = await open(context, START);
  const seen = () => page.evaluate(() => window.seen);
  await page.evaluate(BACK);  // dispatched and handled before evaluate returns
  assert.equal((await seen()).contexts, 0, 'the back key is no touch of the player');

  await tap(page, 'SeyirciJokeri');
  await until(page, 'the audience panel', (s) => s.game.panels.includes('SeyirciPaneli'));
  assert.equal((await seen()).contexts, 1, 'sound starts with the first touch');
  await page.evaluate(BACK);
  await until(page, 'the panel closed', (s) => s.game.panels.length === 0);

  for (let level = 1; level <= 12; ++level) await answer(page, true);
  await until(page, 'the win screen', (s) => s.game.scene === 'Scenes/SecondScene');
  assert.equal((await seen()).closed, 0);
  await page.evaluate(BACK);
  await waitInPage(page, 'the page to close its window', () => window.seen.closed > 0);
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
