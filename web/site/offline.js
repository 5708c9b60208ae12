// Every page: the site as a web app that can be installed and works
// offline. Served over http(s), the page links the site's manifest
// (manifest.webmanifest beside this script) and, once it has loaded (so as
// to take nothing from the first screen), registers the site's service
// worker (service-worker.js), which keeps a copy of every file of the site,
// so that the pages open without a network once they have been opened.
// From file:// neither can work, and nothing is asked for: the pages work
// as they are.
"use strict";

(() => {
  const script = document.currentScript;
  if (!script || !/^https?:$/.test(window.location.protocol)) return;
  const root = new URL(".", script.src);
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = new URL("manifest.webmanifest", root).href;
  document.head.append(manifest);

  if (!("serviceWorker" in navigator)) return;  // not a secure context, or an old browser
  function register() {
    navigator.serviceWorker
      .register(new URL("service-worker.js", root), { scope: root.href, updateViaCache: "none" })
      .catch((error) => console.warn("The site is not kept for offline use:", error));
  }
  if (document.readyState === "complete") register();
  else window.addEventListener("load", register, { once: true });
})();
