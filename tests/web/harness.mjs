// The web build in Debian's Chromium as a phone: a 412x915 screen at pixel ratio 2.625 with
// touch. The game is driven by taps at the widgets' places, read back through the page's
// read-only query (window.yarisma.state()).
//
// Nothing a test starts outlives it: contexts (with their pages) and servers are closed after
// each test, passed or failed, and the browser after the file. Every wait is for a state, with
// a limit, and a wait that runs out says which state never came. Tests come from `test` here,
// node:test's with a limit per test (Node's --test-timeout limits a whole file, not a test).
import { before, after, afterEach, test as nodeTest } from 'node:test';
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

// How long a state may take to come: generous for a busy two-core machine, short enough that
// a state that never comes fails the test well within a minute.
export const LIMIT = 30000;
// How long one test may take in all: a whole game on a loaded two-core machine takes under one.
export const TEST_LIMIT = Number(process.env.YARISMA_WEB_TEST_LIMIT || 120) * 1000;

export function test(name, options, fn) {
  if (typeof options === 'function') [options, fn] = [{}, options];
  return nodeTest(name, { timeout: TEST_LIMIT, ...options }, fn);
}

export async function start() {
  if (!existsSync(join(site, 'index.html'))) {
    throw new Error(`no site in ${site}: build the web preset first (cmake --build --preset web)`);
  }
  const server = await serve(site);
  const asRoot = process.getuid && process.getuid() === 0;
  let browser;
  try {
    browser = await chromium.launch({
      executablePath: browserPath,
      headless: true,
      timeout: LIMIT,
      // Chromium's sandbox cannot start as root; as anyone else it stays on.
      args: asRoot ? ['--no-sandbox'] : [],
    });
  } catch (e) {
    await server.close();
    throw e;
  }
  return {
    url: server.url,
    browser,
    async stop() {
      try {
        await browser.close();
      } finally {
        await server.close();
      }
    },
  };
}

// One browser and server for a test file: started before its tests, stopped after them.
// run.serve(dir, options) serves another folder for one test (options as web/serve.mjs takes
// them); it is closed after that test.
export function browserForFile() {
  const servers = [];
  const run = {
    async serve(dir, options) {
      const server = await serve(dir, options);
      servers.push(server);
      return server;
    },
  };
  before(async () => Object.assign(run, await within('the browser to start', start(), 2 * LIMIT)));
  afterEach(async () => {
    const contexts = run.browser ? run.browser.contexts() : [];
    await within('the test\'s pages and servers to close', Promise.allSettled([
      ...contexts.map((c) => c.close()), ...servers.splice(0).map((s) => s.close())]));
  });
  after(async () => {
    await Promise.allSettled(servers.splice(0).map((s) => s.close()));
    if (run.stop) await within('the browser to close', run.stop());
  });
  return run;
}

// Settles as `promise` does, or fails naming `what` once `limit` ms have passed.
export async function within(what, promise, limit = LIMIT) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`gave up waiting for ${what} after ${limit / 1000} s`)),
                       limit);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Waits until `fn(arg)` is true in the page; fails naming `what`.
export async function waitInPage(page, what, fn, arg, limit = LIMIT) {
  try {
    await page.waitForFunction(fn, arg, { timeout: limit, polling: 100 });
  } catch (e) {
    throw new Error(`gave up waiting for ${what} after ${limit / 1000} s (${e.message.split('\n')[0]})`);
  }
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
  await page.goto(url, { timeout: LIMIT });
  await firstFrame(page);
  return page;
}

export const firstFrame = (page) => waitInPage(page, 'the first drawn frame',
  () => performance.getEntriesByName('yarisma-first-frame').length > 0);

export const state = (page) =>
  within('the page to answer its state query', page.evaluate(() => window.yarisma.state()));

// Waits until `test(state)` holds; fails naming what was waited for.
export async function until(page, what, test, timeout = LIMIT) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`gave up waiting for ${what} after ${timeout / 1000} s; last state: ${JSON.stringify(last)}`);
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
