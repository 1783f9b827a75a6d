// The offline copy: every file of one build, cached whole on the first visit and served from
// that cache alone. A new build is a new cache, filled completely before it is used; the old
// one goes only once no page uses it, so a page never mixes files of two builds.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'yarisma-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      // One failed file fails the install, and the old build stays in charge.
      cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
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
