// The offline copy: every file of one build, cached whole on the first visit and served from
// that cache alone. A new build is a new cache, filled completely before it is used; the old
// one goes only once no page uses it, so a page never mixes files of two builds.
'use strict';

const VERSION = '@VERSION@';
// Named by their content: a name is the same bytes in every build, so one an earlier build
// kept is taken from its cache, and the rest may come from the browser's.
const HASHED = @HASHED@;
// Named for good; their content changes between builds, so they come from the site itself.
const NAMED = @NAMED@;
const CACHE = 'yarisma-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    // One failed file fails the install, and the old build stays in charge.
    cache.addAll(NAMED.map((f) => new Request(f, { cache: 'reload' }))),
    ...HASHED.map((f) => caches.match(f).then((kept) => (kept ? cache.put(f, kept) : cache.add(f)))),
  ])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((n) => n.startsWith('yarisma-') && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => {
    // Any page of the site (with ?locale= or without) is the one page of the build.
    const wanted = request.mode === 'navigate' ? 'index.html' : request;
    return cache.match(wanted, { ignoreSearch: true }).then((hit) => hit || fetch(request));
  }));
});
