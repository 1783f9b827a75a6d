// The Android package's page as its activity shows it, for the browser: the APK's own assets/
// served under the activity's origin with the types its smali gives them. What the activity
// does is read from its smali, so the two cannot drift apart.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { root, site } from './harness.mjs';

const smali = (name) => readFileSync(join(root, 'android/smali/io/github/yarisma', name), 'utf8');
const main = smali('Main.smali');
// The address the activity loads.
export const START =
  main.match(/const-string v\d+, "(https:\/\/appassets\.androidplatform\.net\/[^"]*)"/)[1];
export const ORIGIN = new URL(START).origin;
const PREFIX = `${ORIGIN}/assets/`;
// What the activity's onBackPressed evaluates in the page.
export const BACK = main.match(/const-string v\d+, "(document\.dispatchEvent[^"]*)"/)[1];
// The activity's table of a name's ending and its type, in the order it tries them.
const TYPES = (() => {
  const clinit = smali('Assets.smali').match(/<clinit>[\s\S]*?\.end method/)[0];
  const strings = [...clinit.matchAll(/const-string v\d+, "([^"]*)"/g)].map((m) => m[1]);
  const pairs = [];
  for (let i = 0; i < strings.length; i += 2) pairs.push([strings[i], strings[i + 1]]);
  return pairs;
})();
export const typeOf = (name) => (TYPES.find(([end]) => name.endsWith(end)) || [])[1];
const withCharset = (type) =>
  type.startsWith('text/') || type.endsWith('json') ? `${type}; charset=utf-8` : type;

const version = readFileSync(join(root, 'CMakeLists.txt'), 'utf8')
  .match(/project\(yarisma VERSION ([0-9.]+)/)[1];
export const apk = process.env.YARISMA_APK || join(dirname(site), `yarisma-${version}.apk`);

// The APK's assets/ in a new temporary folder; returns that folder and its remover.
export function unpack() {
  if (!existsSync(apk)) {
    throw new Error(`no ${apk}: build it with cmake --build --preset web --target apk`);
  }
  const dir = mkdtempSync(join(tmpdir(), 'yarisma-apk-'));
  execFileSync('unzip', ['-q', apk, 'assets/*', '-d', dir]);
  return { assets: join(dir, 'assets'), remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// Serves `assets` to the context as the activity does: an empty 404 for anything else of its
// origin; any other origin is refused, and its requests are returned.
export async function asTheActivity(context, assets) {
  const elsewhere = [];
  await context.route('**/*', (route) => {
    elsewhere.push(route.request().url());
    return route.abort();
  });
  await context.route(`${ORIGIN}/**`, (route) => {
    const url = route.request().url();
    const name = url.startsWith(PREFIX) ? decodeURIComponent(new URL(url).pathname.slice(8)) : '';
    const file = join(assets, name);
    if (name === '' || name.includes('..') || !existsSync(file) || !statSync(file).isFile()) {
      return route.fulfill({ status: 404, contentType: 'text/plain', body: '' });
    }
    const type = typeOf(name) || 'application/octet-stream';
    return route.fulfill({ status: 200, contentType: withCharset(type), body: readFileSync(file) });
  });
  return elsewhere;
}
