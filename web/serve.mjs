#!/usr/bin/env node
// Serves the built site (build/web/site) over HTTP, as any static host should: the right types,
// a file named by its content's hash kept for a year, every other file revalidated by its
// content's tag, text and the module gzipped for a browser that takes it (a phone on a slow
// line gets the game in a third of the bytes), nothing outside the folder. Service workers need
// HTTPS or localhost, so the default address is this machine only.
//
//   node web/serve.mjs [--dir DIR] [--host ADDR] [--port N]
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.css': 'text/css; charset=utf-8',
};

// The build names a file that may be cached for good `name.HASH.ending`, HASH the first 16 hex
// digits of its content's SHA-256 (web/make_site.py). Such a name is never asked for again
// (immutable); any other, and one whose content is not what its name says, is asked for each
// time (no-cache) and answered empty when the browser has those bytes already (ETag, 304).
const HASHED = /\.([0-9a-f]{16})\.[^./]+$/;
const FOR_GOOD = 'public, max-age=31536000, immutable';

function caching(file, digest) {
  return {
    ETag: '"' + digest.slice(0, 20) + '"',
    'Cache-Control': HASHED.exec(file)?.[1] === digest.slice(0, 16) ? FOR_GOOD : 'no-cache',
  };
}

// Fonts and pictures are compressed already.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.css']);
const pack = promisify(gzip);

// Whether an Accept-Encoding takes gzip: named, or by `*`, with a weight above 0.
function takesGzip(header) {
  let gzipQ = null, anyQ = null;
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((x) => x.trim());
    const weight = params.find((p) => p.startsWith('q='));
    const q = weight === undefined ? 1 : Number(weight.slice(2));
    if (name === 'gzip') gzipQ = q;
    else if (name === '*') anyQ = q;
  }
  const q = gzipQ ?? anyQ ?? 0;
  return Number.isFinite(q) && q > 0;
}

// `seen(path)`, when given, hears of every request's path (the tests' count of what was fetched).
export function serve(dir, { host = '127.0.0.1', port = 0, seen } = {}) {
  const root = resolve(dir);
  // Each file's packed bytes, made once for its content (a rebuilt file is packed again).
  const packed = new Map();
  const packedOf = (file, digest, body) => {
    let entry = packed.get(file);
    if (entry?.digest !== digest) {
      entry = { digest, bytes: pack(body, { level: 9 }) };
      packed.set(file, entry);
    }
    return entry.bytes;
  };
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      seen?.(path);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      let body = await readFile(file);
      const digest = createHash('sha256').update(body).digest('hex');
      const cache = caching(file, digest);
      const headers = {};
      if (COMPRESSIBLE.has(extname(file))) {
        headers.Vary = 'Accept-Encoding';
        if (takesGzip(request.headers['accept-encoding'])) {
          // Another representation, so another tag: a cache must not answer one for the other.
          cache.ETag = cache.ETag.replace(/"$/, '-gz"');
          headers['Content-Encoding'] = 'gzip';
        }
      }
      if (request.headers['if-none-match'] === cache.ETag) {
        response.writeHead(304, { ...headers, ...cache });
        response.end();
        return;
      }
      // Packed only for an answer that sends the bytes.
      if (headers['Content-Encoding']) body = await packedOf(file, digest, body);
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        ...headers,
        ...cache,
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      const address = server.address();
      const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      // Closing drops the open connections too: a browser's kept-alive one would hold the
      // server, and the process with it, open.
      const close = () => new Promise((closed) => {
        server.close(() => closed());
        server.closeAllConnections();
      });
      done({ url: `http://${shown}:${address.port}/`, close });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const options = { dir: 'build/web/site', host: '127.0.0.1', port: 8080 };
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; ++i) {
    const name = args[i].replace(/^--/, '');
    const value = args[i + 1];
    if (!['dir', 'host', 'port'].includes(name) || value === undefined) {
      console.error(`serve.mjs: unknown or incomplete option ${args[i]}; use --dir DIR, --host ADDR, --port N`);
      process.exit(2);
    }
    options[name] = value;
    ++i;
  }
  const port = Number(options.port);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve.mjs: --port takes a number from 0 to 65535, not ${options.port}`);
    process.exit(2);
  }
  try {
    await stat(join(options.dir, 'index.html'));
  } catch {
    console.error(`serve.mjs: no site in ${options.dir}; build it with: cmake --build --preset web`);
    process.exit(1);
  }
  serve(options.dir, { host: options.host, port }).then(
    ({ url }) => console.log(`Bilgi Yarışması: ${url} (Ctrl+C to stop)`),
    (e) => {
      console.error(`serve.mjs: cannot serve on ${options.host}:${port} (${e.code || e.message})`);
      process.exit(1);
    });
}
