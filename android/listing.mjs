#!/usr/bin/env node
// The store listing in fastlane's layout, beside the APK: the texts of
// fastlane/metadata/android/tr-TR, the 512 px icon, and phone screenshots of the package's page
// as its activity shows it (9:16 and 16:9, no alpha, as stores take them).
//   node android/listing.mjs OUT_DIR      (writes OUT_DIR/android/tr-TR/...)
// Needs the built APK and the browser tests' playwright-core (tests/web: npm ci).
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const out = process.argv[2];
if (!out) {
  console.error('usage: node android/listing.mjs OUT_DIR');
  process.exit(2);
}
let harness, shell;
try {
  harness = await import('../tests/web/harness.mjs');
  shell = await import('../tests/web/shell.mjs');
} catch (e) {
  console.error(`listing.mjs: the browser tests' tools are missing (${e.code || e.message}); run npm ci in tests/web`);
  process.exit(1);
}
const { root, start, phone, open, until, tap } = harness;
const source = join(root, 'fastlane/metadata/android/tr-TR');
const listing = resolve(out, 'android/tr-TR');
const shots = join(listing, 'images/phoneScreenshots');
if (resolve(source) !== listing) cpSync(source, listing, { recursive: true });
mkdirSync(shots, { recursive: true });

const unpacked = shell.unpack();
const raw = mkdtempSync(join(tmpdir(), 'yarisma-shots-'));
const run = await start();
// Drops the alpha channel: stores take 24-bit pictures.
const keep = (from, to) => execFileSync('convert', [from, '-alpha', 'off', `PNG24:${to}`]);
try {
  // The icon's name carries its content's hash; the manifest names it.
  const manifest = JSON.parse(readFileSync(join(unpacked.assets, 'manifest.webmanifest'), 'utf8'));
  const icon = manifest.icons.find((i) => i.sizes === '512x512').src;
  cpSync(join(unpacked.assets, icon), join(listing, 'images/icon.png'));
  const pictures = [
    ['1', { width: 360, height: 640 }, null],
    ['2', { width: 360, height: 640 }, 'SeyirciJokeri'],
    ['3', { width: 640, height: 360 }, null],
  ];
  for (const [name, screen, joker] of pictures) {
    const context = await phone(run.browser, screen);
    await shell.asTheActivity(context, unpacked.assets);
    const page = await open(context, shell.START);
    await page.waitForTimeout(2000);  // the house banner arrives
    if (joker) {
      await tap(page, joker);
      await until(page, 'the panel', (s) => s.game.panels.length > 0);
      await page.waitForTimeout(3000);  // the bars grow to their shares
    }
    await page.screenshot({ path: join(raw, `${name}.png`) });
    keep(join(raw, `${name}.png`), join(shots, `${name}.png`));
    await context.close();
  }
} finally {
  await run.stop();
  unpacked.remove();
  rmSync(raw, { recursive: true, force: true });
}
console.log(`listing.mjs: ${listing}`);
