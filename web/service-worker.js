// Keeps the page working offline: every file of the site is kept at install,
// and each request goes to the network first, so a new build is taken as soon
// as it is there, and to the kept copy when there is no network.
"use strict";

const cacheName = "vintrel";
const files = [
  "vintrel.html",
  "vintrel.css",
  "vintrel.js",
  "vintrel.webmanifest",
  "vintrel-core.js",
  "vintrel-core.wasm",
  "LiberationSans-Regular.woff2",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(cacheName).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true }).then((kept) => kept ?? Response.error())),
  );
});
