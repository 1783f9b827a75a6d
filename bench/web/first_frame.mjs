#!/usr/bin/env node
// The web app's start and size, against floors measured in the same run:
//   - navigation to the first drawn quiz frame, beside a bare page that loads a minimal
//     WebAssembly module and draws one canvas frame (goal: at most 1.5x), each the median of
//     fresh phones (no cache, no service worker);
//   - what the build transfers, compressed as a static host serves it (goal: at most 1 MiB,
//     fonts aside; the fonts' size is printed beside it).
// Usage: node bench/web/first_frame.mjs [RUNS]   (after cmake --build --preset web)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { start, phone, site } from '../../tests/web/harness.mjs';
import { serve } from '../../web/serve.mjs';

const runs = Number(process.argv[2] || 7);
const bare = join(site, '..', 'bench-bare');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstFrame(browser, url, mark) {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.goto(url);
  const at = await page.waitForFunction(
    (name) => performance.getEntriesByName(name)[0]?.startTime, mark, { timeout: 30000 });
  const ms = await at.jsonValue();
  await context.close();
  return ms;
}

const run = await start();
const floor = await serve(bare);
const game = [], plain = [];
// Alternating, so that a slow moment of the machine falls on both.
for (let i = 0; i < runs; ++i) {
  plain.push(await firstFrame(run.browser, floor.url + 'bare.html', 'bare-first-frame'));
  game.push(await firstFrame(run.browser, run.url, 'yarisma-first-frame'));
}
floor.close();
await run.stop();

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

const ratio = median(game) / median(plain);
const mib = compressed / (1024 * 1024);
const verdict = (ok) => (ok ? 'PASS' : 'FAIL');
console.log(`first quiz frame   ${median(game).toFixed(0)} ms (median of ${runs}; ${game.map((x) => x.toFixed(0)).join(' ')})`);
console.log(`bare wasm frame    ${median(plain).toFixed(0)} ms (median of ${runs}; ${plain.map((x) => x.toFixed(0)).join(' ')})`);
console.log(`start ratio        ${ratio.toFixed(2)}x  goal <= 1.5x  ${verdict(ratio <= 1.5)}`);
console.log(`transfer, gzip     ${(compressed / 1024).toFixed(0)} KiB  goal <= 1024 KiB  ${verdict(mib <= 1)}  (fonts aside: ${(fonts / 1024).toFixed(0)} KiB of woff2)`);
process.exitCode = 0;  // figures, not a test: the verdicts are printed, not enforced
