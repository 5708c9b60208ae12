// The pages' language, chosen as the desktop programs choose theirs: the
// first of the browser's preferred languages that is the programs' own
// (Russian) or has a catalogue, else the programs' own texts. "?lang=en" or
// "?lang=ru" in the address chooses too (so that a link can carry it), and
// so does the switch "Русский · English" in every page's header; either
// choice is remembered for the whole site. Only texts change with the
// language: figures, separators, layouts and keys stay as they are.
//
// The catalogues come as scripts (suiteCatalogues[name][language], made at
// build time from the programs' own catalogues), the languages that have
// them from languages.js (suiteLanguageList).
"use strict";

(() => {
  const kSource = "ru";
  const kStorageKey = "suite-language";
  const list = window.suiteLanguageList || { catalogues: [], offered: [] };

  // "en-GB", "en_GB.UTF-8" -> "en_GB"; the script and any extension say
  // nothing about the catalogue.
  function normalise(tag) {
    const [language, territory] = String(tag || "").split(/[.@]/)[0].split(/[-_]/);
    if (!language) return "";
    return territory && /^[A-Za-z]{2}$|^\d{3}$/.test(territory)
      ? `${language.toLowerCase()}_${territory.toUpperCase()}`
      : language.toLowerCase();
  }

  // The language of the first tag that decides: "" for the programs' own
  // texts, a catalogue's code, or null when no tag decides.
  function pick(tags, catalogues) {
    for (const tag of tags) {
      const entry = normalise(tag);
      if (!entry) continue;
      const base = entry.split("_")[0];
      if (base === kSource) return "";
      if (catalogues.includes(entry)) return entry;
      if (catalogues.includes(base)) return base;
    }
    return null;
  }

  // The choice from the address, then the remembered one, then the
  // browser's preferences; a value that names no language is passed over.
  function choose({ address, remembered, preferred }, catalogues = list.catalogues) {
    for (const wish of [address, remembered]) {
      if (wish === null || wish === undefined || wish === "") continue;
      const found = pick([wish], catalogues);
      if (found !== null) return found;
    }
    const found = pick(preferred || [], catalogues);
    return found === null ? "" : found;
  }

  function remembered() {
    try {
      return window.localStorage.getItem(kStorageKey);
    } catch (e) {
      return null;  // storage refused (a private window, a file:// policy)
    }
  }

  function remember(language) {
    try {
      window.localStorage.setItem(kStorageKey, language || kSource);
    } catch (e) {
      // Not remembered; the address still carries the choice.
    }
  }

  const address = new URLSearchParams(window.location.search).get("lang");
  const current = choose({
    address,
    remembered: remembered(),
    preferred: navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language],
  });
  if (address !== null && pick([address], list.catalogues) !== null) remember(current);

  // The translation of a text of the catalogue `name` in `context`, or the
  // text itself where the language is the programs' own or the catalogue
  // has none.
  function tr(name, source, context = "") {
    return trIn(current, name, source, context);
  }

  // The same in a given language.
  function trIn(language, name, source, context = "") {
    if (!language) return source;
    const table = ((window.suiteCatalogues || {})[name] || {})[language] || {};
    const found = table[context ? `${context}\u0004${source}` : source];
    return found === undefined ? source : found;
  }

  // Translates the elements under `root` that carry data-i18n="CATALOGUE"
  // or "CATALOGUE|CONTEXT": their text, which must be plain text (or, with
  // data-i18n-html, their markup: the page's own notes, whose links and
  // keys stay in the translation), and the attributes named in
  // data-i18n-attr. The source is kept on the element, so that it can be
  // translated again.
  function apply(root = document) {
    document.documentElement.lang = current ? current.replace("_", "-") : kSource;
    for (const element of root.querySelectorAll("[data-i18n], [data-i18n-html]")) {
      const html = element.hasAttribute("data-i18n-html");
      const [name, context = ""] = (html ? element.dataset.i18nHtml : element.dataset.i18n)
        .split("|");
      if (element.dataset.i18nSource === undefined && !element.dataset.i18nAttr) {
        const text = html ? element.innerHTML : element.textContent;
        element.dataset.i18nSource = text.replace(/\s+/g, " ").trim();
      }
      const source = element.dataset.i18nSource;
      if (source) {
        if (html) element.innerHTML = tr(name, source, context);
        else element.textContent = tr(name, source, context);
      }
      for (const attribute of (element.dataset.i18nAttr || "").split(",").filter(Boolean)) {
        const key = `i18nSource${attribute.replace(/(^|-)(\w)/g, (m, d, c) => c.toUpperCase())}`;
        if (element.dataset[key] === undefined) element.dataset[key] = element.getAttribute(attribute) || "";
        element.setAttribute(attribute, tr(name, element.dataset[key], context));
      }
    }
  }

  // The address of this page in `language`.
  function addressIn(language) {
    const url = new URL(window.location.href);
    url.searchParams.set("lang", language || kSource);
    return url.toString();
  }

  // The switch "Русский · English" into `container`: links that carry the
  // language in the address, so that it works without storage and from
  // file://, each in its own language for screen readers.
  function mountSwitch(container) {
    const nav = document.createElement("nav");
    nav.className = "suite-language";
    nav.setAttribute("aria-label", tr("site", "Язык"));
    const languages = ["", ...list.offered];
    languages.forEach((language, index) => {
      if (index) nav.append(" · ");
      const link = document.createElement("a");
      link.href = addressIn(language);
      link.lang = language ? language.replace("_", "-") : kSource;
      link.hreflang = link.lang;
      // Each language's catalogue names its own language.
      link.textContent = trIn(language, "site", "Русский", "language name");
      if (language === current) link.setAttribute("aria-current", "true");
      link.addEventListener("click", () => remember(language));
      nav.append(link);
    });
    container.append(nav);
    return nav;
  }

  window.suiteLanguage = { current, choose, normalise, tr, trIn, apply, mountSwitch, addressIn };

  // Every page: its texts in the chosen language and the switch in its
  // header, before the page's own script draws anything.
  function start() {
    apply(document);
    const header = document.querySelector(".suite-header");
    if (header && !header.querySelector(".suite-language")) mountSwitch(header);
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();
