// The service worker of the browser build: it keeps this build's files in a cache named after
// the build, so the game starts without a network after the first visit. A new build installs
// its own cache and drops the older ones; the saves live in IndexedDB and are never touched.
'use strict';

const kBuild = '@RUVA_BUILD@';
const kCache = 'ruvalife-' + kBuild;
const kFiles = @RUVA_FILES@;

self.addEventListener('install', (event) => {
    // The network copy, not the browser's HTTP cache, so a build never mixes with an older one.
    const requests = kFiles.map((file) => new Request(file, { cache: 'reload' }));
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('ruvalife-') && name !== kCache)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    // Pages opened with a query (a home-screen start) are the same page.
    const lookup = request.mode === 'navigate' ? './' : request;
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(lookup, { ignoreSearch: request.mode === 'navigate' }))
        .then((cached) => cached || fetch(request)));
});
