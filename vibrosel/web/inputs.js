// The texts of the window's edit boxes kept beyond one visit and carried in
// the address: what form1.js remembers in this browser's storage and writes
// into (or reads from) a link's fragment. Only texts travel: each is put back
// into its edit box as a value, never as markup, and a part of an address
// that cannot be read is named and fills nothing.
//
// A fragment is "#sep=S&Edit1=T1&Edit6=T6&...": the decimal separator the
// texts were typed with and each box's text by the box's name in the
// window's table, percent-encoded. Where the page reading it has another
// separator, a text that reads as a figure gets the page's separator, as the
// default texts do; every other text is taken as it stands.
"use strict";

(() => {
  const kStorageKey = "vibrosel-inputs";
  const kSeparatorKey = "sep";

  // A text with the decimal separator `from` written with `to`: only a text
  // that reads as a figure (blanks, a sign, digits with the separator, an
  // exponent, blanks) changes, and in it only the separator.
  function withSeparator(text, from, to) {
    if (!from || !to || from === to) return text;
    const escaped = from.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
    const figure = new RegExp(`^( *[+-]?[0-9]*)${escaped}([0-9]*(?:[eE][+-]?[0-9]+)? *)$`);
    const parts = figure.exec(text);
    return parts ? parts[1] + to + parts[2] : text;
  }

  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch (e) {
      return null;  // a broken percent escape
    }
  }

  // A separator a link may name: one character that no figure is made of.
  const isSeparator = (text) => typeof text === "string" && [...text].length === 1 &&
                                !/[0-9 +\-eE]/.test(text);

  // The fragment of a link (with or without its "#") read for the edit boxes
  // `names`: the texts it gives, by box name, in the separator `separator`;
  // and the parts it could not read, unescaped where they can be. A part is
  // "name=text"; one without "=", with a broken escape, of a name the window
  // has not, or of a name given twice fills nothing.
  function readFragment(fragment, names, separator) {
    const source = String(fragment || "").replace(/^#/, "");
    const found = new Map();
    const unread = [];
    for (const part of source.split("&")) {
      if (part === "") continue;
      const at = part.indexOf("=");
      const name = at < 0 ? null : decoded(part.slice(0, at));
      const text = at < 0 ? null : decoded(part.slice(at + 1));
      const known = name === kSeparatorKey ? isSeparator(text) : names.includes(name);
      if (name === null || text === null || !known) {
        unread.push(part);
      } else if (found.has(name)) {
        found.get(name).parts.push(part);
      } else {
        found.set(name, { text, parts: [part] });
      }
    }
    for (const [name, entry] of found) {
      if (entry.parts.length > 1) {
        unread.push(...entry.parts);
        found.delete(name);
      }
    }
    const from = found.has(kSeparatorKey) ? found.get(kSeparatorKey).text : separator;
    found.delete(kSeparatorKey);
    const texts = new Map();
    for (const [name, { text }] of found) texts.set(name, withSeparator(text, from, separator));
    return { texts, unread: unread.map((part) => decoded(part) ?? part) };
  }

  // The fragment for the texts (a Map or [name, text] pairs, in order),
  // typed with `separator`.
  function fragmentOf(texts, separator) {
    const parts = [[kSeparatorKey, separator], ...texts];
    return "#" + parts.map(([name, text]) =>
      `${encodeURIComponent(name)}=${encodeURIComponent(text)}`).join("&");
  }

  // ---- this browser's storage ----

  // The texts remembered from an earlier visit, in `separator`, by box name
  // (only the `names` of the window, each a text); null where nothing usable
  // is remembered or the storage is refused (a private window, a policy).
  function recall(names, separator) {
    let stored;
    try {
      stored = JSON.parse(window.localStorage.getItem(kStorageKey));
    } catch (e) {
      return null;
    }
    if (!stored || typeof stored !== "object" || typeof stored.texts !== "object" ||
        !stored.texts) return null;
    const from = isSeparator(stored.separator) ? stored.separator : separator;
    const texts = new Map();
    for (const name of names) {
      const text = Object.prototype.hasOwnProperty.call(stored.texts, name)
        ? stored.texts[name] : undefined;
      if (typeof text === "string") texts.set(name, withSeparator(text, from, separator));
    }
    return texts.size ? texts : null;
  }

  // Remembers the texts (a Map), typed with `separator`; false where the
  // storage refuses them (too long for it, or no storage at all), in which
  // case nothing older stays remembered either.
  function remember(texts, separator) {
    try {
      window.localStorage.setItem(kStorageKey, JSON.stringify(
        { separator, texts: Object.fromEntries(texts) }));
      return true;
    } catch (e) {
      forget();
      return false;
    }
  }

  function forget() {
    try {
      window.localStorage.removeItem(kStorageKey);
    } catch (e) {
      // No storage: nothing is remembered anyway.
    }
  }

  // The fragment this tab has already filled the boxes from: a reload, or
  // the language switch, which keeps the address, then gives the texts as
  // the user has since changed them, not the link's again.
  const kTakenKey = "vibrosel-link-taken";
  function taken() {
    try {
      return window.sessionStorage.getItem(kTakenKey);
    } catch (e) {
      return null;
    }
  }
  function markTaken(fragment) {
    try {
      window.sessionStorage.setItem(kTakenKey, fragment);
    } catch (e) {
      // Without storage each load takes the link afresh.
    }
  }

  window.vibroselInputs = {
    withSeparator, readFragment, fragmentOf, recall, remember, forget, taken, markTaken,
  };
})();
