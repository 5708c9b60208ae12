// relcalc's page: draws the program's 80 x 25 screen as text, turns the keys
// of the page into the program's keys, and shows what the program writes
// (downloads, the standard output, the print dialog) and how a run ended.
// The program itself is relcalc.js (relcalc/web/main.cpp and the same
// dialogue as the desktop program); it calls the functions of `page` below.
// The program speaks the page's language (suiteLanguage.current, from
// ../language.js) from its own compiled catalogues; the page's own words
// come from page-catalogue.js.
"use strict";

(function () {
  const language = suiteLanguage.current;

  const COLUMNS = 80;
  const ROWS = 25;
  const SPECIAL = -1;  // a key that is no character
  const ENTER = 13;

  const screenElement = document.getElementById("screen");
  const rowsElement = document.getElementById("rows");
  const cursorElement = document.getElementById("cursor");
  const spokenElement = document.getElementById("spoken");

  // ---- The screen ---------------------------------------------------------

  const rowElements = [];
  for (let row = 0; row < ROWS; ++row) {
    const element = document.createElement("div");
    element.textContent = " ".repeat(COLUMNS);
    rowsElement.appendChild(element);
    rowElements.push(element);
  }
  let shown = new Uint32Array(COLUMNS * ROWS);
  let shownCursorRow = 0;
  let firstScreen = true;

  // One row as runs of cells of one attribute, each a span of text.
  function drawRow(row, cells) {
    const element = rowElements[row];
    element.textContent = "";
    let start = row * COLUMNS;
    const end = start + COLUMNS;
    while (start < end) {
      const attr = cells[start] >>> 24;
      let text = "";
      let i = start;
      for (; i < end && cells[i] >>> 24 === attr; ++i) text += String.fromCodePoint(cells[i] & 0xffffff);
      const span = document.createElement("span");
      span.className = "f" + (attr & 15) + " b" + (attr >> 4);
      span.textContent = text;
      element.appendChild(span);
      start = i;
    }
  }

  function rowText(row) {
    return rowElements[row].textContent;
  }

  function showScreen(cells, column, row) {
    for (let r = 0; r < ROWS; ++r) {
      const from = r * COLUMNS;
      let same = true;
      for (let i = from; i < from + COLUMNS; ++i) {
        if (cells[i] !== shown[i]) { same = false; break; }
      }
      if (!same || firstScreen) drawRow(r, cells);
    }
    shown = Uint32Array.from(cells);
    cursorElement.style.left = "calc(4px + " + (column - 1) + "ch)";
    cursorElement.style.top = "calc(4px + " + (row - 1) + " * var(--cell-height) + " +
                              "var(--cell-height) - 0.2em)";
    // The cursor's cell colour decides the cursor's colour, as on a console.
    const attr = cells[(row - 1) * COLUMNS + (column - 1)] >>> 24;
    cursorElement.className = "relcalc-cursor f" + (attr & 15);
    screenElement.dataset.cursor = column + "," + row;
    // The row of a new question, for screen readers: read when the cursor
    // moves to another row, not at every typed character.
    if (row !== shownCursorRow) spokenElement.textContent = rowText(row - 1).trim();
    shownCursorRow = row;
    if (firstScreen) {
      firstScreen = false;
      performance.mark("suite-first-screen");
      screenElement.dataset.ready = "true";
    }
  }

  // ---- Keys -------------------------------------------------------------

  let pendingKeys = [];
  let keyWaiter = null;

  function pressKey(code) {
    if (keyWaiter) {
      const resolve = keyWaiter;
      keyWaiter = null;
      resolve(code);
    } else {
      pendingKeys.push(code);
    }
  }

  function nextKey() {
    if (pendingKeys.length > 0) return Promise.resolve(pendingKeys.shift());
    return new Promise(resolve => { keyWaiter = resolve; });
  }

  function selectionInScreen() {
    const selection = window.getSelection();
    return selection && !selection.isCollapsed && selection.toString() !== "" &&
           screenElement.contains(selection.anchorNode);
  }

  const NAMED_KEYS = { Enter: ENTER, Backspace: 8, Escape: 27 };
  const SPECIAL_KEYS = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End",
                                "PageUp", "PageDown", "Insert", "Delete"]);

  // The code the program gets for a key, or null for a key the page leaves
  // to the browser (Tab, function keys, copy and paste).
  function codeOfKey(event) {
    if (event.isComposing || event.metaKey) return null;
    const ctrl = event.ctrlKey && !event.altKey;  // Ctrl+Alt is AltGr on some keyboards
    if (ctrl) {
      const match = /^Key([A-Z])$/.exec(event.code);
      if (!match) return null;
      const letter = match[1];
      if (letter === "V" || event.shiftKey) return null;         // paste, copy, ...
      if (letter === "C" && selectionInScreen()) return null;    // copy what is selected
      return letter.charCodeAt(0) - 64;
    }
    if (event.key in NAMED_KEYS) return NAMED_KEYS[event.key];
    if (SPECIAL_KEYS.has(event.key)) return SPECIAL;
    if ([...event.key].length === 1) return event.key.codePointAt(0);
    return null;
  }

  screenElement.addEventListener("keydown", event => {
    if (!running) return;
    const code = codeOfKey(event);
    if (code === null) return;
    event.preventDefault();
    pressKey(code);
  });

  // Pasted text is typed: each character a key, each line end an Enter.
  function typeText(text) {
    for (const character of text.replace(/\r\n?/g, "\n")) {
      pressKey(character === "\n" ? ENTER : character.codePointAt(0));
    }
  }

  screenElement.addEventListener("paste", event => {
    if (!running) return;
    event.preventDefault();
    typeText(event.clipboardData.getData("text/plain"));
  });

  screenElement.addEventListener("mousedown", () => screenElement.focus());

  // ---- What the program writes ------------------------------------------

  const filesElement = document.getElementById("files");
  const stdoutElement = document.getElementById("stdout");

  function downloadLink(name, blob, label) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.textContent = label;
    return link;
  }

  // "report.txt" -> "report.utf8.txt", "otchet" -> "otchet.utf8".
  function utf8Name(name) {
    const dot = name.lastIndexOf(".");
    return dot > 0 ? name.slice(0, dot) + ".utf8" + name.slice(dot) : name + ".utf8";
  }

  // A file the program wrote: downloaded at once under its name, and listed
  // with its UTF-8 form beside it.
  function file(name, bytes, utf8) {
    const item = document.createElement("li");
    const size = suiteLanguage.tr("relcalc-page", "%1 байт").replace("%1", bytes.length);
    item.appendChild(document.createTextNode(name + " (" + size + ")"));
    const cp866 = downloadLink(name, new Blob([bytes], { type: "application/octet-stream" }),
                               suiteLanguage.tr("relcalc-page", "CP866, как в DOS"));
    cp866.className = "relcalc-download-cp866";
    item.appendChild(cp866);
    const unicode = downloadLink(utf8Name(name), new Blob([utf8], { type: "text/plain;charset=utf-8" }),
                                 suiteLanguage.tr("relcalc-page", "в UTF-8"));
    unicode.className = "relcalc-download-utf8";
    item.appendChild(unicode);
    filesElement.appendChild(item);
    document.getElementById("outputs").hidden = false;
    cp866.click();
  }

  function standardOutput(text) {
    document.getElementById("stdout-section").hidden = false;
    stdoutElement.textContent += text.replace(/\r\n/g, "\n");
  }

  function escapeHtml(text) {
    return text.replace(/[&<>]/g, c => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;" })[c]);
  }

  // The report on a page of its own, in a monospace font, in the browser's
  // print dialog.
  function print(text) {
    const frame = document.createElement("iframe");
    frame.className = "relcalc-print";
    frame.setAttribute("aria-hidden", "true");
    frame.style.cssText = "position:absolute;width:0;height:0;border:0;visibility:hidden";
    const fonts = new URL("../fonts/", location.href).href;
    frame.srcdoc =
      "<!DOCTYPE html><html><head><meta charset='utf-8'><title>relcalc</title><style>" +
      "@font-face{font-family:'Liberation Mono';src:url('" + fonts + "mono-regular.woff2')}" +
      "@page{margin:15mm}body{margin:0}" +
      "pre{font:10pt/1.25 'Liberation Mono',monospace;margin:0}</style></head>" +
      "<body><pre>" + escapeHtml(text.replace(/\r\n/g, "\n")) + "</pre></body></html>";
    frame.addEventListener("load", () => {
      const printed = frame.contentWindow;
      printed.document.fonts.ready.then(() => window.relcalcPrintWindow(printed));
    });
    document.body.appendChild(frame);
    const item = document.createElement("li");
    item.textContent =
      suiteLanguage.tr("relcalc-page", "Отчет отправлен в окно печати браузера.");
    filesElement.appendChild(item);
    document.getElementById("outputs").hidden = false;
  }

  // ---- Runs ---------------------------------------------------------------

  const page = { show: showScreen, nextKey, file, standardOutput, print };
  let running = false;

  function endText(status) {
    if (status < 0) return suiteLanguage.tr("relcalc-page", "Сбой страницы: программа остановлена.");
    if (status === 0) return suiteLanguage.tr("relcalc-page", "Программа завершена (код 0).");
    if (status === 255) {
      return suiteLanguage.tr("relcalc-page", "Программа прервана клавишей Ctrl-C (код 255).");
    }
    return suiteLanguage.tr("relcalc-page", "Программа завершена ошибкой выполнения (код %1).")
      .replace("%1", status);
  }

  function ended(status) {
    running = false;
    screenElement.dataset.status = String(status);
    document.getElementById("ended-text").textContent = endText(status);
    document.getElementById("ended").hidden = false;
  }

  // A new run starts with an empty standard output; the files of earlier
  // runs stay listed.
  function start() {
    document.getElementById("ended").hidden = true;
    document.getElementById("stdout-section").hidden = true;
    stdoutElement.textContent = "";
    delete screenElement.dataset.status;
    pendingKeys = [];
    keyWaiter = null;
    running = true;
    relcalcModule({ relcalcPage: page }).then(module => {
      module.ccall("relcalc_set_language", null, ["string"], [language]);
      module.ccall("relcalc_run", "number", [], [], { async: true }).then(ended, error => {
        console.error(error);
        ended(-1);
      });
    });
    screenElement.focus();
  }

  document.getElementById("restart").addEventListener("click", start);
  // For the tests: type a text as keys; whether the program waits for a key
  // with none left to read; the print dialog, which a test replaces.
  window.relcalcTypeText = typeText;
  window.relcalcIdle = () => running && keyWaiter !== null && pendingKeys.length === 0;
  window.relcalcPrintWindow = printed => printed.print();
  start();
})();
