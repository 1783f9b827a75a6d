#!/usr/bin/env node
// The README's phone pictures of the web app: a question, the audience joker's panel, and a
// loss with the pick and the right option marked, on
// a 412x915 screen in headless Chromium (after cmake --build --preset web).
//   node web/screenshots.mjs [OUT_DIR]
import { join } from 'node:path';
import { start, phone, open, until, tap, answer } from '../tests/web/harness.mjs';

const out = process.argv[2] || 'docs/screenshots';
const run = await start();
const context = await phone(run.browser);
const page = await open(context, run.url);
await page.waitForTimeout(2000);  // the house banner arrives
await page.screenshot({ path: join(out, 'web-question.png'), scale: 'css' });
await tap(page, 'SeyirciJokeri');
await until(page, 'the audience panel', (s) => s.game.panels.includes('SeyirciPaneli'));
await page.waitForTimeout(1500);  // the bars grow to their shares
await page.screenshot({ path: join(out, 'web-panel.png'), scale: 'css' });
await tap(page, 'Kapat');
await until(page, 'the panel closed', (s) => s.game.panels.length === 0);
await answer(page, false);
await page.waitForTimeout(1000);  // the marks follow the verdict
await page.screenshot({ path: join(out, 'web-loss.png'), scale: 'css' });
await run.stop();
