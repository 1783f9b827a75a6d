#!/usr/bin/env node
// The web app's start and size, against floors measured in the same run:
//   - navigation to the first drawn quiz frame, beside a bare page that loads a minimal
//     WebAssembly module and draws one canvas frame, on fresh phones (no cache, no service
//     worker), plain and under 4x CPU throttling, with the game's time in main and in drawing
//     that frame beside it: each run loads floor and game in turn TRIES times and takes each
//     page's quickest load (another process's burst on a shared machine lengthens one load by
//     half; it does not shorten one), and the worst run's ratio is judged (goal: at most 1.3x);
//   - first contentful paint as Lighthouse's mobile run sees it (4x CPU throttling, 150 ms
//     round trips, 1.6 Mbit/s down), from the page's paint entries: worst run at most 1.8 s;
//   - what the build transfers, compressed as a static host serves it (goal: at most 1 MiB,
//     fonts aside; the fonts' size is printed beside it).
// Usage: node bench/web/first_frame.mjs [RUNS [TRIES]]   (5 and 3; after cmake --build --preset web)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { start, phone, site, within, PHONE } from '../../tests/web/harness.mjs';
import { serve } from '../../web/serve.mjs';

const runs = Number(process.argv[2] || 5);
const tries = Number(process.argv[3] || 3);
const bare = join(site, '..', 'bench-bare');
const kMobileNetwork = {
  offline: false,
  latency: 150,
  downloadThroughput: (1638.4 * 1024) / 8,
  uploadThroughput: (675 * 1024) / 8,
};

// Milliseconds from navigation to the mark (and to the first contentful paint), on a page opened
// as a player opens it (no test hooks).
async function load(browser, url, mark, { throttle = 1, network = null } = {}) {
  const context = await phone(browser, PHONE, { hooks: false });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    if (network) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', network);
    }
    await page.goto(url, { waitUntil: 'commit' });
    // Told by the page's own timeline, not asked at every frame while it starts; asked through
    // the protocol itself, because the test library's evaluation first compiles a script of its
    // own in the page, 10 ms of the main thread in the middle of a start.
    const told = await within(`${mark} and the first contentful paint`, cdp.send('Runtime.evaluate', {
      expression: `new Promise((done) => {
        const seen = () => {
          const frame = performance.getEntriesByName(${JSON.stringify(mark)})[0];
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
          if (frame && paint) {
            done({ frame: frame.startTime, paint: paint.startTime,
                   main: at('yarisma-main-end') - at('yarisma-main'),
                   drawing: frame.startTime - at('yarisma-frame') });
          }
          return frame && paint;
        };
        if (!seen()) {
          new PerformanceObserver((entries, observer) => {
            if (seen()) observer.disconnect();
          }).observe({ entryTypes: ['mark', 'paint'] });
        }
      })`,
      awaitPromise: true,
      returnByValue: true,
    }), 60000);
    if (told.exceptionDetails) throw new Error(`the page could not tell its marks: ${told.exceptionDetails.text}`);
    return told.result.value;
  } finally {
    await context.close();
  }
}

const ms = (xs) => xs.map((x) => x.toFixed(0)).join(' ');
const verdict = (ok) => (ok ? 'PASS' : 'FAIL');
let failed = 0;

const run = await start();
const floor = await serve(bare);
console.log(`web start: fresh 412x915 phones, worst of ${runs} runs, each page's quickest of ${tries} loads in turn`);
try {
  for (const throttle of [1, 4]) {
    const game = [], plain = [], parts = [];
    for (let i = 0; i < runs; ++i) {
      let quickest = { frame: Infinity }, floorQuickest = Infinity;
      for (let t = 0; t < tries; ++t) {
        const f = await load(run.browser, floor.url + 'bare.html', 'bare-first-frame', { throttle });
        const g = await load(run.browser, run.url, 'yarisma-first-frame', { throttle });
        floorQuickest = Math.min(floorQuickest, f.frame);
        if (g.frame < quickest.frame) quickest = g;
      }
      plain.push(floorQuickest);
      game.push(quickest.frame);
      parts.push(quickest);
    }
    const ratios = game.map((g, i) => g / plain[i]);
    const worst = Math.max(...ratios);
    failed += worst <= 1.3 ? 0 : 1;
    console.log(throttle > 1 ? `${throttle}x CPU throttling` : 'plain');
    console.log(`  first quiz frame    ${ms(game)} ms`);
    // Where the game's extra goes: the scene built in main, then its first frame drawn.
    console.log(`    in main           ${ms(parts.map((p) => p.main))} ms`);
    console.log(`    drawing the frame ${ms(parts.map((p) => p.drawing))} ms`);
    console.log(`  bare wasm frame     ${ms(plain)} ms`);
    console.log(`  start ratio         ${Math.min(...ratios).toFixed(2)}..${worst.toFixed(2)}x  worst ${worst.toFixed(2)}x  goal <= 1.30x  ${verdict(worst <= 1.3)}`);
  }
  const mobile = [];
  for (let i = 0; i < runs; ++i) {
    mobile.push(await load(run.browser, run.url, 'yarisma-first-frame', { throttle: 4, network: kMobileNetwork }));
  }
  const paint = Math.max(...mobile.map((m) => m.paint));
  failed += paint <= 1800 ? 0 : 1;
  console.log('mobile (4x CPU, 150 ms, 1.6 Mbit/s)');
  console.log(`  first quiz frame    ${ms(mobile.map((m) => m.frame))} ms`);
  console.log(`  first contentful paint  ${ms(mobile.map((m) => m.paint))} ms  worst ${paint.toFixed(0)} ms  goal <= 1800 ms  ${verdict(paint <= 1800)}`);
} finally {
  floor.close();
  await run.stop();
}

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let compressed = 0, fonts = 0;
for (const path of files(site)) {
  const body = readFileSync(path);
  // woff2 is compressed already and hosts send it as it is.
  if (path.endsWith('.woff2')) fonts += body.length;
  else compressed += gzipSync(body, { level: 9 }).length;
}
const mib = compressed / (1024 * 1024);
failed += mib <= 1 ? 0 : 1;
console.log(`transfer, gzip       ${(compressed / 1024).toFixed(0)} KiB  goal <= 1024 KiB  ${verdict(mib <= 1)}  (fonts aside: ${(fonts / 1024).toFixed(0)} KiB of woff2)`);
console.log(`${failed} goal(s) not met`);
process.exitCode = 0;  // figures for CI, not a gate: the verdicts are printed
