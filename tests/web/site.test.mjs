// The built site as a static host serves it: names that carry their content's hash (kept for
// good by browsers), the names the rest of the site gives all there, and a server that pins only
// what cannot change under its name.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { get } from 'node:http';
import { gunzipSync } from 'node:zlib';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test, root, site } from './harness.mjs';
import { serve } from '../../web/serve.mjs';

const HASHED = /\.([0-9a-f]{16})\.[^./]+$/;
const FOR_GOOD = 'public, max-age=31536000, immutable';
const sha = (body) => createHash('sha256').update(body).digest('hex');
const filesOf = (dir) => readdirSync(dir, { recursive: true })
  .filter((name) => statSync(join(dir, name)).isFile()).sort();
const scratch = (t) => {
  const dir = mkdtempSync(join(tmpdir(), 'yarisma-site-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  return dir;
};
const makeSite = (stage, out) => execFileSync('/usr/bin/python3', [
  join(root, 'web', 'make_site.py'), join(root, 'web', 'sw.js'), stage, out, ...filesOf(stage)],
  { stdio: 'pipe' });
// Every file name a text of the site gives in quotes, url() or an attribute.
const namesIn = (text) => [...text.matchAll(
  /["'(]((?:\.\/)?[\w./-]+\.(?:html|m?js|wasm|woff2|png|webmanifest|css|json|data))[?#"')]/g)]
  .map((m) => m[1].replace(/^\.\//, ''));
// The worker's two lists of the build's files.
const listsOf = (worker) => Object.fromEntries(['HASHED', 'NAMED'].map((list) =>
  [list, JSON.parse(worker.match(new RegExp(`const ${list} = (\\[.*\\]);`))[1])]));

test('each hashed name is its content\'s hash, each name the site gives is in it, and the worker lists every file once', () => {
  const files = filesOf(site);
  const problems = [];
  for (const name of files) {
    const hash = HASHED.exec(name)?.[1];
    if (hash && sha(readFileSync(join(site, name))).slice(0, 16) !== hash) {
      problems.push(`${name} does not hold the content its name says`);
    }
    if (/\.(html|m?js|css|webmanifest|json)$/.test(name)) {
      for (const given of namesIn(readFileSync(join(site, name), 'utf8'))) {
        if (!files.includes(given)) problems.push(`${name} names ${given}, which the site has not`);
      }
    }
  }
  const { HASHED: hashed, NAMED: named } = listsOf(readFileSync(join(site, 'sw.js'), 'utf8'));
  assert.deepEqual([...hashed, ...named.filter((n) => n !== './')].sort(),
                   files.filter((n) => n !== 'sw.js'));
  for (const name of hashed) if (!HASHED.test(name)) problems.push(`${name} is listed as hashed`);
  // Whatever a browser, a phone's home screen or the Android activity opens by name.
  for (const name of ['index.html', 'manifest.webmanifest']) {
    if (!named.includes(name)) problems.push(`${name} is not under its own name`);
  }
  assert.deepEqual(problems, []);
});

test('the server keeps a hashed name for good and has every other file asked for again', async (t) => {
  // The site, and beside it a hashed name whose bytes changed under it (a file edited in place).
  const dir = scratch(t);
  cpSync(site, dir, { recursive: true });
  const module = filesOf(dir).find((name) => /^yarisma\.[0-9a-f]{16}\.wasm$/.test(name));
  const edited = module.replace('yarisma.', 'edited.');
  writeFileSync(join(dir, edited), Buffer.concat([readFileSync(join(dir, module)), Buffer.from([0])]));
  const server = await serve(dir);
  t.after(() => server.close());
  const cases = [
    // name, Cache-Control, Content-Type
    ['', 'no-cache', 'text/html; charset=utf-8'],
    ['index.html', 'no-cache', 'text/html; charset=utf-8'],
    ['sw.js', 'no-cache', 'text/javascript; charset=utf-8'],
    ['manifest.webmanifest', 'no-cache', 'application/manifest+json'],
    [module, FOR_GOOD, 'application/wasm'],
    [filesOf(dir).find((n) => /^frontend\..*\.js$/.test(n)), FOR_GOOD, 'text/javascript; charset=utf-8'],
    [filesOf(dir).find((n) => n.endsWith('.woff2')), FOR_GOOD, 'font/woff2'],
    [filesOf(dir).find((n) => n.endsWith('.png')), FOR_GOOD, 'image/png'],
    [edited, 'no-cache', 'application/wasm'],
  ];
  for (const [name, caching, type] of cases) {
    const response = await fetch(server.url + name);
    assert.equal(response.status, 200, name);
    assert.deepEqual([response.headers.get('cache-control'), response.headers.get('content-type')],
                     [caching, type], name);
    // What is asked for again is answered empty while the browser has its bytes.
    const again = await fetch(server.url + name,
                              { headers: { 'If-None-Match': response.headers.get('etag') } });
    assert.equal(again.status, 304, name);
    assert.equal(again.headers.get('cache-control'), caching, name);
  }
});

// The bytes as sent, not as a client library would undo them.
const raw = (url, headers) => new Promise((done, fail) => {
  get(url, { headers }, (response) => {
    const chunks = [];
    response.on('data', (chunk) => chunks.push(chunk));
    response.on('end', () => done({ status: response.statusCode, headers: response.headers,
                                    body: Buffer.concat(chunks) }));
  }).on('error', fail);
});

test('the server gzips text and the module for a browser that takes it, each packing its own tag', async (t) => {
  const dir = scratch(t);
  cpSync(site, dir, { recursive: true });
  const server = await serve(dir);
  t.after(() => server.close());
  const module = filesOf(dir).find((name) => /^yarisma\.[0-9a-f]{16}\.wasm$/.test(name));
  const font = filesOf(dir).find((n) => n.endsWith('.woff2'));
  const cases = [
    // name, Accept-Encoding, gzipped
    [module, 'gzip, deflate, br', true],
    ['index.html', 'br;q=1.0, gzip;q=0.8', true],
    ['sw.js', '*', true],
    [module, undefined, false],
    [module, 'identity', false],
    [module, 'gzip;q=0, *', false],
    [font, 'gzip', false],
    [filesOf(dir).find((n) => n.endsWith('.png')), 'gzip', false],
  ];
  for (const [name, accepts, gzipped] of cases) {
    const what = `${name} for ${accepts}`;
    const response = await raw(server.url + name, accepts ? { 'Accept-Encoding': accepts } : {});
    assert.equal(response.status, 200, what);
    assert.equal(response.headers['content-encoding'], gzipped ? 'gzip' : undefined, what);
    assert.equal(Number(response.headers['content-length']), response.body.length, what);
    const body = gzipped ? gunzipSync(response.body) : response.body;
    assert.ok(body.equals(readFileSync(join(dir, name))), what);
    if (name !== font && !name.endsWith('.png')) assert.equal(response.headers.vary, 'Accept-Encoding', what);
    // A cache that holds one representation is never told it holds the other.
    const again = await raw(server.url + name, { ...(accepts ? { 'Accept-Encoding': accepts } : {}),
                                                 'If-None-Match': response.headers.etag });
    assert.equal(again.status, 304, what);
    const other = await raw(server.url + name, { 'Accept-Encoding': gzipped ? 'identity' : 'gzip',
                                                 'If-None-Match': response.headers.etag });
    assert.equal(other.status, name === font || name.endsWith('.png') ? 304 : 200, what);
  }
  // A file rebuilt under its name is packed again, not sent as it was.
  await raw(server.url + 'index.html', { 'Accept-Encoding': 'gzip' });
  writeFileSync(join(dir, 'index.html'), '<!doctype html><title>yeni</title>');
  const rebuilt = await raw(server.url + 'index.html', { 'Accept-Encoding': 'gzip' });
  assert.equal(gunzipSync(rebuilt.body).toString(), '<!doctype html><title>yeni</title>');
});

test('a change renames the file and every file that names it, and the earlier build\'s names leave the site', (t) => {
  const dir = scratch(t);
  const stage = join(dir, 'stage');
  const out = join(dir, 'site');
  mkdirSync(join(stage, 'img'), { recursive: true });
  writeFileSync(join(stage, 'index.html'),
                '<script src="a.js"></script><script src="./b.js"></script><p data-x="xa.js">');
  writeFileSync(join(stage, 'manifest.webmanifest'), '{"icons": [{"src": "img/a.png"}]}');
  writeFileSync(join(stage, 'a.js'), "fetch('img/a.png');");
  writeFileSync(join(stage, 'b.js'), '// b.js names itself, and no other file');
  writeFileSync(join(stage, 'img/a.png'), 'one');
  makeSite(stage, out);
  const first = filesOf(out);
  const text = (name) => readFileSync(join(out, name), 'utf8');
  const named = (start) => first.find((n) => n.startsWith(start));
  assert.equal(first.length, 6, first.join(' '));
  assert.equal(text('index.html'), `<script src="${named('a.')}"></script>` +
               `<script src="./${named('b.')}"></script><p data-x="xa.js">`);
  assert.equal(text('manifest.webmanifest'), `{"icons": [{"src": "${named('img/a.')}"}]}`);

  // A second build of the same files is the same site, byte for byte.
  const twin = join(dir, 'twin');
  makeSite(stage, twin);
  assert.deepEqual(filesOf(twin), first);
  for (const name of first) assert.ok(readFileSync(join(twin, name)).equals(readFileSync(join(out, name))), name);

  writeFileSync(join(stage, 'img/a.png'), 'two');
  makeSite(stage, out);
  const second = filesOf(out);
  assert.equal(second.length, 6, second.join(' '));
  // The picture and the script that fetches it are new names; the other script kept its own.
  assert.ok(second.includes(named('b.')));
  assert.ok(!second.includes(named('a.')) && !second.includes(named('img/a.')), second.join(' '));
  assert.match(text(second.find((n) => n.startsWith('a.'))), /^fetch\('img\/a\.[0-9a-f]{16}\.png'\);$/);
  assert.notEqual(text('sw.js'), readFileSync(join(twin, 'sw.js'), 'utf8'));
});

test('files that name each other cannot be named by their content: the build says which', (t) => {
  const stage = scratch(t);
  writeFileSync(join(stage, 'index.html'), '<script src="a.js"></script>');
  writeFileSync(join(stage, 'a.js'), "import('./b.js');");
  writeFileSync(join(stage, 'b.js'), "import('./a.js');");
  assert.throws(() => makeSite(stage, join(stage, 'out')), (e) => {
    assert.equal(e.status, 1);
    assert.match(String(e.stderr), /name each other.*: a\.js, b\.js\n$/);
    return true;
  });
});

