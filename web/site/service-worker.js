// The site's service worker: keeps a copy of every file of the site, made
// when it is installed, and answers from it when the network fails, so that
// every page opens offline once the site has been visited. While the
// network answers, the pages come from it (each file revalidated with the
// server), so that a new version of the site shows on the next visit.
//
// The build stamps the list of the site's files and a version made from
// their contents (web/tools/stamp_worker.py): a new site is a new worker,
// which the browser installs on the next visit; it keeps the new files
// under its own name, takes over at once and deletes the copies of older
// versions.
"use strict";

const kVersion = "@VERSION@";
const kFiles = /* @FILES@ */ [];
const kPrefix = "suite-site-";
const kCache = kPrefix + kVersion;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // From the server, not from the browser's cache, which may hold an
    // older version of a file.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The kept copy of a request: a folder's address is its index.html, and
// the query (such as ?lang=en) chooses nothing among the files.
async function kept(request) {
  const url = new URL(request.url);
  if (url.pathname.endsWith("/")) url.pathname += "index.html";
  return caches.match(url.href, { cacheName: kCache, ignoreSearch: true });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith((async () => {
    try {
      return await fetch(request, { cache: "no-cache" });
    } catch (error) {
      const copy = await kept(request);
      if (copy) return copy;
      throw error;
    }
  })());
});
