// The canvas keeps one of its pixels to each of the screen's, through every resize: turned
// sideways, made smaller, and moved to a screen of another density. A canvas sized in CSS
// pixels would be stretched, and blurred, by the browser.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, waitInPage, until, PHONE, SIDEWAYS } from './harness.mjs';

const run = browserForFile();

// The canvas's pixels against the stage's size in the screen's pixels, as the page sees them.
const pixels = (page) => page.evaluate(() => {
  const r = document.getElementById('stage').getBoundingClientRect();
  const canvas = document.getElementById('canvas');
  return {
    canvas: [canvas.width, canvas.height],
    screen: [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)],
    ratio: devicePixelRatio,
  };
});

async function matched(page, what) {
  await waitInPage(page, `the canvas at the screen's pixels ${what}`, () => {
    const r = document.getElementById('stage').getBoundingClientRect();
    const canvas = document.getElementById('canvas');
    return canvas.width === Math.round(r.width * devicePixelRatio) &&
           canvas.height === Math.round(r.height * devicePixelRatio);
  }).catch(async (e) => {
    throw new Error(`${e.message}: ${JSON.stringify(await pixels(page))}`);
  });
  return pixels(page);
}

test('after each resize the canvas has as many pixels as the screen shows', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const first = await matched(page, 'at the start');
  assert.equal(first.ratio, 2.625);

  const steps = [
    ['turned sideways', () => page.setViewportSize(SIDEWAYS)],
    ['upright again', () => page.setViewportSize(PHONE)],
    ['in a smaller window', () => page.setViewportSize({ width: 360, height: 640 })],
  ];
  for (const [what, resize] of steps) {
    await resize();
    const now = await matched(page, what);
    assert.equal(now.ratio, 2.625, what);
  }

  // Another screen: a new density and a new size at once, as when a window moves across.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride',
                 { width: 800, height: 600, deviceScaleFactor: 1.5, mobile: false });
  const moved = await matched(page, 'on a screen of ratio 1.5');
  assert.equal(moved.ratio, 1.5);
  assert.deepEqual(moved.canvas, [1200, 900]);

  // The game is laid out for it, in the page's own pixels.
  await until(page, 'the buttons laid out for the new screen',
              (s) => s.page.size[0] === 800 && s.page.buttons.length > 0);
  assert.deepEqual(page.problems, []);
});
