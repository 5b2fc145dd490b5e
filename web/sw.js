// Keeps the game playable offline after the first visit: every file of the site is fetched from
// the network when it can be (so a new build is picked up at once) and kept; without a network
// the kept copy is served.
'use strict';
var CACHE = 'pellora-v1';
var FILES = ['./', 'index.html', 'style.css', 'loader.js', 'pellora.js', 'pellora.wasm',
             'pellora.data', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); })
                    .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function(cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function() {
    return caches.match(event.request, {ignoreSearch: true});
  }));
});
