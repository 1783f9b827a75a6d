// The web build in Debian's Chromium as a phone: a 412x915 screen at pixel ratio 2.625 with
// touch. The game is driven by taps at the widgets' places, read back through the page's
// read-only query (window.yarisma.state()).
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, '..', '..');
export const site = process.env.YARISMA_SITE || join(root, 'build', 'web', 'site');
const browserPath = process.env.YARISMA_CHROMIUM || '/usr/bin/chromium';

export const PHONE = { width: 412, height: 915 };
export const SIDEWAYS = { width: 915, height: 412 };

export async function start() {
  if (!existsSync(join(site, 'index.html'))) {
    throw new Error(`no site in ${site}: build the web preset first (cmake --build --preset web)`);
  }
  const server = await serve(site);
  const root = process.getuid && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    // Chromium's sandbox cannot start as root; as anyone else it stays on.
    args: root ? ['--no-sandbox'] : [],
  });
  return {
    url: server.url,
    browser,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// One browser and server for a test file: started before its tests, stopped after them.
export function browserForFile() {
  const run = {};
  before(async () => Object.assign(run, await start()));
  after(async () => run.stop());
  return run;
}

// A phone whose pages have the game's test hooks (window.yarisma.state()), unless `hooks` is
// false: then it opens the page as a player does.
export async function phone(browser, screen = PHONE, { hooks = true } = {}) {
  const context = await browser.newContext({
    viewport: screen,
    deviceScaleFactor: 2.625,
    hasTouch: true,
    isMobile: true,
    locale: 'tr-TR',
  });
  if (hooks) await context.addInitScript(() => { window.yarismaTestHooks = true; });
  return context;
}

// Opens the game and waits for its first drawn frame. Console errors, failed loads and any
// request to another origin are collected in page.problems.
export async function open(context, url) {
  const page = await context.newPage();
  page.problems = [];
  const origin = new URL(url).origin;
  page.on('console', (m) => {
    if (m.type() === 'error') page.problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => page.problems.push(`failed: ${r.url()}`));
  page.on('request', (r) => {
    if (new URL(r.url()).origin !== origin && !r.url().startsWith('data:')) {
      page.problems.push(`other origin: ${r.url()}`);
    }
  });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('yarisma-first-frame').length > 0);
  return page;
}

export const state = (page) => page.evaluate(() => window.yarisma.state());

// Waits until `test(state)` holds; fails naming what was waited for.
export async function until(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`gave up waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

export function button(s, name) {
  return s.page.buttons.find((b) => b.name === name);
}

// A finger's tap on the middle of the shown button of that name.
export async function tap(page, name) {
  const s = await until(page, `the button ${name}`, (st) => button(st, name) !== undefined);
  const [x, y, w, h] = button(s, name).rect;
  await page.touchscreen.tap(x + w / 2, y + h / 2);
  return s;
}

// Taps the right (or a wrong) option of the question on screen and waits for the verdict.
export async function answer(page, right) {
  const s = await until(page, 'a question', (st) => st.game.question && !st.game.checking);
  const name = right ? s.game.right : s.game.options.find((o) => o !== s.game.right);
  const level = s.game.level;
  await tap(page, name);
  return until(page, 'the verdict', (st) =>
    !st.game.checking && (st.game.level !== level || st.game.scene !== s.game.scene ||
                          st.game.panels.length > 0), 60000);
}
