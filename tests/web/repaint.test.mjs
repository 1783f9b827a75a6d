// What each frame paints on the canvas: the page's drawing calls are watched, and what each
// animation frame paints (inside its clip) is added up.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, until, answer } from './harness.mjs';

const run = browserForFile();

// Runs in the page before its scripts. Every animation frame that paints leaves a record: how
// many pixels its calls covered inside their clip, and whether it cleared the whole canvas. Setting
// window.__frozenAt hands every later frame that time, so the game steps by nothing.
function watchPainting() {
  const frames = (window.__painted = []);
  let current = null;
  let clip = null;  // [x0, y0, x1, y1] rectangles
  let path = [];    // points since beginPath, and the rectangles added to it
  let rects = [];
  const P = CanvasRenderingContext2D.prototype;
  const canvasBox = (ctx) => [0, 0, ctx.canvas.width, ctx.canvas.height];
  function paint(ctx, box) {
    if (!current) return;
    for (const c of clip || [canvasBox(ctx)]) {
      const cut = [Math.max(box[0], c[0]), Math.max(box[1], c[1]), Math.min(box[2], c[2]),
                   Math.min(box[3], c[3])];
      if (cut[2] > cut[0] && cut[3] > cut[1]) current.boxes.push(cut);
    }
  }
  // The area the boxes cover together: what was painted, however many times.
  function union(boxes) {
    const xs = [...new Set(boxes.flatMap((b) => [b[0], b[2]]))].sort((a, b) => a - b);
    let area = 0;
    for (let i = 0; i + 1 < xs.length; ++i) {
      const spans = boxes.filter((b) => b[0] <= xs[i] && b[2] >= xs[i + 1])
        .map((b) => [b[1], b[3]]).sort((a, b) => a[0] - b[0]);
      let covered = 0, top = -Infinity;
      for (const [y0, y1] of spans) {
        if (y1 > top) covered += y1 - Math.max(y0, top);
        top = Math.max(top, y1);
      }
      area += covered * (xs[i + 1] - xs[i]);
    }
    return area;
  }
  const wrap = (name, before) => {
    const original = P[name];
    P[name] = function (...args) {
      before(this, args, original);
      return original.apply(this, args);
    };
  };
  wrap('beginPath', () => { path = []; rects = []; });
  wrap('moveTo', (ctx, [x, y]) => path.push([x, y]));
  wrap('lineTo', (ctx, [x, y]) => path.push([x, y]));
  wrap('rect', (ctx, [x, y, w, h]) => rects.push([x, y, x + w, y + h]));
  wrap('clip', () => { clip = rects.slice(); });
  wrap('restore', () => { clip = null; });
  wrap('fill', (ctx) => {
    if (path.length === 0) return;
    const xs = path.map((p) => p[0]), ys = path.map((p) => p[1]);
    paint(ctx, [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)]);
  });
  wrap('fillRect', (ctx, [x, y, w, h]) => paint(ctx, [x, y, x + w, y + h]));
  wrap('clearRect', (ctx, [x, y, w, h]) => {
    if (current && x <= 0 && y <= 0 && w >= ctx.canvas.width && h >= ctx.canvas.height) {
      current.whole = true;
    }
    paint(ctx, [x, y, x + w, y + h]);
  });
  const measure = P.measureText;
  wrap('fillText', (ctx, [text, x, y]) => {
    const size = Number((/(\d+(\.\d+)?)px/.exec(ctx.font) || [0, 0])[1]);
    const width = measure.call(ctx, text).width;
    paint(ctx, [x, y - size, x + width, y + size / 2]);
  });
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((now) => {
    current = { boxes: [], whole: false };
    window.__lastAt = window.__frozenAt ?? now;
    try {
      callback(window.__frozenAt ?? now);
    } finally {
      if (current.boxes.length > 0) frames.push({ pixels: union(current.boxes), whole: current.whole });
      current = null;
      if (window.__onPainted) window.__onPainted();
    }
  });
}

async function game() {
  const context = await phone(run.browser);
  await context.addInitScript(watchPainting);
  const page = await open(context, run.url);
  return { context, page };
}

// Question 1 once the title's two opening beats are over: only the countdown moves.
const countdownAlone = (page) =>
  until(page, 'the countdown alone', (s) => s.game.level === 1 && s.game.timeLeft < 8);

const canvasPixels = (page) =>
  page.evaluate(() => document.getElementById('canvas').width * document.getElementById('canvas').height);

test('a countdown repaints its bar and its number, not the screen', async () => {
  const { context, page } = await game();
  await countdownAlone(page);
  await page.evaluate(() => { window.__painted.length = 0; });
  await page.waitForTimeout(1500);
  const frames = await page.evaluate(() => window.__painted);
  const whole = await canvasPixels(page);
  assert.ok(frames.length >= 15, `the bar moved in ${frames.length} frames`);
  assert.equal(frames.filter((f) => f.whole).length, 0, 'no frame drew the whole canvas');
  const most = Math.max(...frames.map((f) => f.pixels));
  // The bar is a thin strip across the screen and the number a small ring.
  assert.ok(most < whole / 20, `a frame painted ${most} of ${whole} pixels`);
  await context.close();
});

test('a still panel paints nothing', async () => {
  const { context, page } = await game();
  await answer(page, false);
  await until(page, 'the loss panel at rest',
              (s) => s.game.panels.includes('KaybettinPaneli') && s.page.nextFrameIn === null);
  await page.evaluate(() => { window.__painted.length = 0; });
  await page.waitForTimeout(1500);
  assert.deepEqual(await page.evaluate(() => window.__painted), []);
  await context.close();
});

for (const [moment, below] of [['the title beating', 13.5], ['the countdown alone', 8]]) {
  test(`repainted in parts, ${moment} is the picture a whole drawing gives`, async () => {
    const { context, page } = await game();
    await until(page, moment, (s) => s.game.level === 1 && s.game.timeLeft < below);
    await page.waitForTimeout(300);  // parts painted over parts
    const differing = await page.evaluate(() => new Promise((done) => {
      const canvas = document.getElementById('canvas');
      const ctx = canvas.getContext('2d');
      const read = () => ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      // Time stops at the last frame's: later frames step by nothing, and a resize to the same
      // size has the next one draw that moment whole.
      window.__frozenAt = window.__lastAt;
      const parts = read();
      window.__onPainted = () => {
        const last = window.__painted[window.__painted.length - 1];
        if (!last || !last.whole) return;
        window.__onPainted = null;
        const whole = read();
        let count = 0;
        let box = [1e9, 1e9, -1, -1];
        for (let i = 0; i < whole.length; i += 4) {
          if (whole[i] !== parts[i] || whole[i + 1] !== parts[i + 1] || whole[i + 2] !== parts[i + 2]) {
            ++count;
            const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
            box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
          }
        }
        done(count === 0 ? 0 : `${count} pixels in ${box.join(',')}`);
      };
      window.__painted.length = 0;
      window.dispatchEvent(new Event('orientationchange'));
    }));
    assert.equal(differing, 0, 'pixels differ between the parts and the whole');
    await context.close();
  });
}
