// The service worker of one game's page: keeps the game's files so that the
// page opens without a network once it has been loaded. Asks the network
// first (a new version arrives as soon as there is one) and answers from the
// cache when the network fails.
const CACHE = "@CW_WEB_GAME@-@CW_WEB_VERSION@";
const FILES = ["./", "index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
               "icon-128.png", "icon-192.png", "icon-256.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((cached) => cached || Response.error())));
});
