// The page itself: it loads cleanly from its own origin, installs as an app, and upper-cases
// by the browser's rules exactly as the desktop does by ICU's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test, browserForFile, phone, open, until, root } from './harness.mjs';

const run = browserForFile();

test('the page loads and draws the quiz with no console error and nothing from elsewhere', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const s = await until(page, 'the quiz', () => true);
  assert.equal(s.game.level, 1);
  assert.ok(s.game.question.length > 0);
  assert.equal(s.game.options.length, 4);
  // The house adverts arrive a moment later; they too load nothing from elsewhere.
  await until(page, 'the house banner and advert', (st) => st.game.banner && st.game.advertReady);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the page a player opens has no state query to read the right option from', async () => {
  const context = await phone(run.browser, undefined, { hooks: false });
  const page = await open(context, run.url);
  const shown = await page.evaluate(() => ({
    state: typeof window.yarisma.state,
    upper: typeof window.yarisma.upper,
    module: typeof window.Module,
  }));
  assert.deepEqual(shown, { state: 'undefined', upper: 'function', module: 'undefined' });
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a host that sends the module without its WebAssembly type still starts the game', async () => {
  const context = await phone(run.browser);
  // Many static hosts label unknown files as a download; streaming compilation refuses those.
  await context.route('**/yarisma.*.wasm', async (route) => {
    // The page's service worker may still be fetching the module for its cache when the test
    // closes the context: that fetch ends with the context, not as the test's failure.
    try {
      const response = await route.fetch();
      await route.fulfill({
        response,
        headers: { ...response.headers(), 'content-type': 'application/octet-stream' },
      });
    } catch (e) {
      if (!/closed/.test(String(e))) throw e;
    }
  });
  const page = await open(context, run.url);
  const s = await until(page, 'the quiz', () => true);
  assert.equal(s.game.options.length, 4);
  assert.deepEqual(page.problems, []);
  await context.unrouteAll({ behavior: 'ignoreErrors' });
  await context.close();
});

test('a browser whose WebAssembly has no exceptions is told so instead of a failed start', async () => {
  const context = await phone(run.browser);
  // Such an engine refuses every module with a try block: ours, and the page's probe.
  await context.addInitScript(() => {
    const refuse = () => Promise.reject(new WebAssembly.CompileError('invalid opcode 0x6'));
    WebAssembly.validate = () => false;
    WebAssembly.compile = WebAssembly.compileStreaming = refuse;
    WebAssembly.instantiate = WebAssembly.instantiateStreaming = refuse;
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(run.url);
  const message = page.locator('#message');
  await message.waitFor({ state: 'visible' });
  assert.match(await message.textContent(), /Bu tarayıcı oyunu çalıştıramıyor.*Güncel bir tarayıcıyla/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the manifest names the app and its icons are the sizes it says', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const sizes = [];
    for (const icon of manifest.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      sizes.push(`${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`);
    }
    return { manifest, sizes, theme: document.querySelector('meta[name=theme-color]').content };
  });
  assert.equal(found.manifest.name, 'Bilgi Yarışması');
  assert.equal(found.manifest.display, 'standalone');
  assert.equal(found.manifest.orientation, 'any');
  assert.deepEqual(found.sizes, ['192x192=192x192', '512x512=512x512']);
  assert.equal(found.theme, found.manifest.theme_color);
  await context.close();
});

test('the browser backend upper-cases the shared table of cases', async () => {
  const table = readFileSync(join(root, 'tests', 'data', 'upper_cases.tsv'), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(table.length > 0);
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const got = await page.evaluate(
    (rows) => rows.map(([culture, text]) => window.yarisma.upper(culture, text)), table);
  table.forEach(([culture, text, upper], i) => {
    assert.equal(got[i], upper, `${culture}: ${text}`);
  });
  await context.close();
});

test('an unknown ?locale= falls back to the browser language with one console line', async () => {
  const context = await phone(run.browser);
  const lines = [];
  context.on('console', (m) => lines.push(m.text()));
  const page = await open(context, run.url + '?locale=xx-!!');
  assert.ok(lines.some((l) => l.includes('"xx-!!" is not known')), lines.join('\n'));
  assert.deepEqual(page.problems, []);
  const upper = await page.evaluate(() => window.yarisma.upper('tr-TR', 'istanbul'));
  assert.equal(upper, 'İSTANBUL');
  await context.close();
});
