#!/usr/bin/env node
// The web app while nobody touches it: the first question's countdown on a phone, against a
// floor measured in the same run, a page that clears its canvas and draws twenty lines of text
// at 60 Hz (bench/web/loop.html). Plain and under 4x CPU throttling, each RUNS fresh phones,
// floor and game in turn; the worst run is judged.
//   - main-thread time (Chromium's TaskDuration) over a window of the countdown, as a share of
//     the floor's: goal at most 0.3x. A floor that cannot hold 60 Hz (4x throttling on a busy
//     machine fills its thread) is judged by what its frames would cost at 60 Hz, its share
//     scaled by 60 / its frame rate; the unscaled ratio is printed beside it;
//   - dropped frames under throttling: a frame that began more than half a frame after the
//     display frame it was due at (the next one, or the first to begin after the end of a wait
//     set by a frame): goal none. A run's floor that drops frames shows a machine that could not
//     hold 60 Hz in that run; there the goal is that the game drops none beyond the floor's: each
//     run's game and floor drops are printed side by side, and the worst run's game drops less
//     its floor's must be 0 or below (with a floor that dropped none, none at all).
// Usage: node bench/web/idle.mjs [RUNS] [SECONDS]   (after cmake --build --preset web)
import { join } from 'node:path';
import { start, phone, site } from '../../tests/web/harness.mjs';
import { serve } from '../../web/serve.mjs';

const runs = Number(process.argv[2] || 5);
const seconds = Number(process.argv[3] || 4);
const floorSite = join(site, '..', 'bench-bare');
const kFrameMs = 1000 / 60;

// Every animation frame asked for from inside one is a frame of a running loop, due at the next
// display frame; a frame that set a wait is followed by one due at the first display frame after
// the wait (the soonest, when it set several). Frames begin on the display's frames, so the
// last one's time says when those are.
function recordFrames() {
  const kFrameMs = 1000 / 60;
  const raf = window.requestAnimationFrame.bind(window);
  let inside = false;
  const frames = (window.__frames = { on: false, count: 0, late: [], last: -1, due: -1 });
  const timeout = window.setTimeout.bind(window);
  window.setTimeout = (callback, ms, ...rest) => {
    if (inside) {
      const end = performance.now() + Math.max(ms || 0, 0);
      frames.due = frames.due < 0 ? end : Math.min(frames.due, end);
    }
    return timeout(callback, ms, ...rest);
  };
  const displayFrameAfter = (at) =>
    frames.last + Math.max(1, Math.ceil((at - frames.last) / kFrameMs - 1e-3)) * kFrameMs;
  window.requestAnimationFrame = (callback) => {
    const chained = inside;
    return raf((now) => {
      if (frames.on) {
        ++frames.count;
        if (frames.last >= 0) {
          if (chained) frames.late.push(now - displayFrameAfter(frames.last));
          else if (frames.due >= 0) frames.late.push(now - displayFrameAfter(frames.due));
        }
      }
      frames.last = now;
      frames.due = -1;
      inside = true;
      try {
        callback(now);
      } finally {
        inside = false;
      }
    });
  };
}

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const get = (name) => metrics.find((m) => m.name === name).value;
  return { task: get('TaskDuration'), at: get('Timestamp') };
}

async function measure(browser, url, mark, throttle, ready) {
  const context = await phone(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(recordFrames);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(url);
    await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, mark,
                               { timeout: 60000 });
    if (ready) await ready(page);
    await page.evaluate(() => { window.__frames.on = true; });
    const before = await taskSeconds(cdp);
    await new Promise((done) => setTimeout(done, seconds * 1000));
    const after = await taskSeconds(cdp);
    const frames = await page.evaluate(() => window.__frames);
    const wall = after.at - before.at;
    const result = {
      share: (after.task - before.task) / wall,
      fps: frames.count / wall,
      dropped: frames.late.filter((late) => late > kFrameMs / 2).length,
    };
    if (ready) result.state = await page.evaluate(() => window.yarisma.state());
    return result;
  } finally {
    await context.close();
  }
}

// Question 1 with its countdown under way, the page's first frames past (the title still beats).
async function countdown(page) {
  await page.waitForFunction(() => {
    const g = window.yarisma && window.yarisma.state().game;
    return g && g.level === 1 && g.timeLeft > 0 && g.timeLeft < 14;
  }, null, { timeout: 60000, polling: 100 });
}

const run = await start();
const floorServer = await serve(floorSite);
const spread = (xs, digits = 2) =>
  `${Math.min(...xs).toFixed(digits)}..${Math.max(...xs).toFixed(digits)}`;
const verdict = (ok) => (ok ? 'PASS' : 'FAIL');
let failed = 0;
console.log(`web idle: question 1's countdown on a 412x915 phone, ${seconds} s windows, worst of ${runs}`);
try {
  for (const throttle of [1, 4]) {
    const floor = [], game = [];
    for (let i = 0; i < runs; ++i) {
      floor.push(await measure(run.browser, floorServer.url + 'loop.html', 'loop-first-frame', throttle));
      game.push(await measure(run.browser, run.url, 'yarisma-first-frame', throttle, countdown));
    }
    const at60 = floor.map((f) => f.share * Math.max(1, 60 / f.fps));
    const ratios = game.map((g, i) => g.share / at60[i]);
    const unscaled = game.map((g, i) => g.share / floor[i].share);
    const worst = Math.max(...ratios);
    const stillOne = game.every((g) => g.state.game.level === 1 && g.state.game.timeLeft > 0);
    const label = throttle > 1 ? `${throttle}x CPU throttling` : 'plain';
    console.log(label);
    console.log(`  main thread, 60 Hz text floor   ${spread(floor.map((f) => f.share * 100), 1)} %  (${spread(floor.map((f) => f.fps), 0)} fps; at 60 Hz ${spread(at60.map((a) => a * 100), 1)} %)`);
    console.log(`  main thread, countdown          ${spread(game.map((g) => g.share * 100), 1)} %  (${spread(game.map((g) => g.fps), 0)} fps)`);
    const ok = worst <= 0.3 && stillOne;
    failed += ok ? 0 : 1;
    console.log(`  countdown / floor at 60 Hz      ${spread(ratios)}x  worst ${worst.toFixed(2)}x  goal <= 0.30x  ${verdict(ok)}${stillOne ? '' : ' (the window left question 1)'}`);
    console.log(`  countdown / floor as it ran     ${spread(unscaled)}x  worst ${Math.max(...unscaled).toFixed(2)}x`);
    if (throttle > 1) {
      const beyond = game.map((g, i) => g.dropped - floor[i].dropped);
      const worstRun = beyond.indexOf(Math.max(...beyond));
      const ok = beyond[worstRun] <= 0;
      failed += ok ? 0 : 1;
      console.log(`  dropped frames, countdown/floor ${game.map((g, i) => `${g.dropped}/${floor[i].dropped}`).join(' ')}`);
      console.log(`  dropped beyond the floor's      worst ${beyond[worstRun]} (run ${worstRun + 1}: ${game[worstRun].dropped} vs ${floor[worstRun].dropped})  goal <= 0  ${verdict(ok)}`);
    }
  }
} finally {
  floorServer.close();
  await run.stop();
}
console.log(`${failed} goal(s) not met`);
process.exitCode = 0;  // figures for CI, not a gate: the verdicts are printed
