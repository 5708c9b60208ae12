// relcalc's page: draws the program's 80 x 25 screen as text, turns what is
// typed into the program's keys, tells screen readers what the program
// asks, keeps the answers of a run for download and replays such a file,
// and shows what the program writes (downloads, the standard output, the
// print dialog) and how a run ended. The program itself is relcalc.js
// (relcalc/web/main.cpp and the same dialogue as the desktop program); it
// calls the functions of the run's `page` below. Its first screen is drawn
// at once from first-screen.js, made at build time by the same dialogue,
// while relcalc.js loads and starts.
// The program speaks the page's language (suiteLanguage.current, from
// ../language.js) from its own compiled catalogues; the page's own words
// come from page-catalogue.js.
"use strict";

(function () {
  const language = suiteLanguage.current;

  const COLUMNS = 80;
  const ROWS = 25;
  const SPECIAL = -1;  // a key that is no character
  const BACKSPACE = 8;
  const ENTER = 13;
  const CTRL_C = 3;
  // How long a long paste or a replay runs before the page has its turn
  // again (the interrupt key, drawing), in ms.
  const SLICE_MS = 10;
  // Announcements kept for screen readers to read back.
  const KEPT_ANNOUNCEMENTS = 30;

  const screenElement = document.getElementById("screen");
  const rowsElement = document.getElementById("rows");
  const cursorElement = document.getElementById("cursor");
  const caretElement = document.getElementById("caret");
  const fieldElement = document.getElementById("keys");
  const spokenElement = document.getElementById("spoken");
  const tabHintElement = document.getElementById("tab-hint");

  // ---- The screen ---------------------------------------------------------

  const rowElements = [];
  for (let row = 0; row < ROWS; ++row) {
    const element = document.createElement("div");
    element.textContent = " ".repeat(COLUMNS);
    rowsElement.appendChild(element);
    rowElements.push(element);
  }
  let shown = new Uint32Array(COLUMNS * ROWS);
  let shownCursor = 0;  // the cursor as a cell index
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
    shownCursor = (row - 1) * COLUMNS + (column - 1);
    // The cursor and the text field that takes the keys stand in the
    // cursor's cell, so that an input method shows its words there.
    for (const element of [cursorElement, caretElement]) {
      element.style.setProperty("--column", column - 1);
      element.style.setProperty("--row", row - 1);
    }
    // The cursor's cell colour decides the cursor's colour, as on a console.
    const attr = cells[shownCursor] >>> 24;
    cursorElement.className = "relcalc-cursor f" + (attr & 15);
    screenElement.dataset.cursor = column + "," + row;
    if (firstScreen) {
      firstScreen = false;
      announce(0);
      // Drawn once its font is there, so that the first frame shows it.
      const drawn = () => {
        performance.mark("suite-first-screen");
        screenElement.dataset.ready = "true";
      };
      document.fonts.load("16px 'Liberation Mono'").then(drawn, drawn);
    }
  }

  // The first screen as the build made it ({rows: [[[attr, text], ...], ...],
  // column, row}), drawn as the program would draw it.
  function showFirstScreen(screen) {
    const cells = new Uint32Array(COLUMNS * ROWS);
    screen.rows.forEach((runs, row) => {
      let i = row * COLUMNS;
      for (const [attr, text] of runs) {
        for (const character of text) cells[i++] = character.codePointAt(0) | attr << 24;
      }
    });
    showScreen(cells, screen.column, screen.row);
  }

  // ---- What screen readers hear -------------------------------------------
  //
  // Whenever the program waits for keys, what has changed on the screen
  // since the last answer it took is announced: the new question, message
  // or page, row by row. Changes while an answer is being typed are its
  // echo, which screen readers speak from the keys themselves; a question
  // asked again unchanged (a refused answer, a key that answers nothing) is
  // announced again.

  let heard = null;  // {rows, answers, text}: the screen of the last announcement

  function rowTexts(cells) {
    const rows = [];
    for (let r = 0; r < ROWS; ++r) {
      let text = "";
      for (let i = r * COLUMNS; i < (r + 1) * COLUMNS; ++i) text += String.fromCodePoint(cells[i] & 0xffffff);
      rows.push(text);
    }
    return rows;
  }

  // How many rows the screen has scrolled up since `before` (0 to 3): the
  // shift under which most rows are unchanged.
  function scrolled(before, now) {
    let best = 0;
    let bestSame = -1;
    for (let shift = 0; shift <= 3; ++shift) {
      let same = 0;
      for (let r = 0; r + shift < ROWS; ++r) if (now[r] === before[r + shift]) ++same;
      if (same > bestSame) { best = shift; bestSame = same; }
    }
    return best;
  }

  // Rows that say something: not empty, not only rules of dashes.
  function spoken(rows) {
    return rows.map(row => row.trim()).filter(row => /[\p{L}\p{N}]/u.test(row)).join("\n");
  }

  function addAnnouncement(text) {
    const entry = document.createElement("p");
    entry.textContent = text;
    spokenElement.appendChild(entry);
    while (spokenElement.childElementCount > KEPT_ANNOUNCEMENTS) spokenElement.firstElementChild.remove();
  }

  // `answers` counts the answers the program has taken in this run; at the
  // end of a run (`ended`) only what changed is told.
  function announce(answers, ended = false) {
    const now = rowTexts(shown);
    let text = null;
    if (heard === null) {
      text = spoken(now);
    } else if (answers !== heard.answers || ended) {
      const shift = scrolled(heard.rows, now);
      const changed = now.filter((row, r) => r + shift >= ROWS || row !== heard.rows[r + shift]);
      text = changed.length ? spoken(changed) : ended ? null : heard.text;
    } else if (answers === 0 && now.join("") !== heard.rows.join("")) {
      text = spoken(now);  // a new run's first screen
    }
    heard = { rows: now, answers, text: text || (heard && heard.text) || "" };
    if (text) addAnnouncement(text);
  }

  // ---- Keys ---------------------------------------------------------------
  //
  // The keys for the program wait in a queue of codes and of texts (a
  // paste, what an input method wrote), turned into codes only as the
  // program takes them, up to the number it asks for at a time; Ctrl-C goes
  // before everything that waits, as the desktop program acts on it at
  // once.

  let queue = [];
  let queueFirst = 0;
  let keyWaiter = null;  // the program's wait for keys
  let sliceStart = 0;

  function wake() {
    if (keyWaiter) keyWaiter();
  }

  function pressKey(code) {
    queue.push(code);
    wake();
  }

  // A text as keys: each character a key, each line end an Enter.
  function typeText(text) {
    if (text === "") return;
    queue.push({ text, pos: 0 });
    wake();
  }

  function interrupt() {
    queue = [CTRL_C];
    queueFirst = 0;
    wake();
  }

  function keysWaiting() {
    return queueFirst < queue.length;
  }

  function takeKeys(size) {
    const codes = new Int32Array(size);
    let n = 0;
    while (n < size && queueFirst < queue.length) {
      const item = queue[queueFirst];
      if (typeof item === "number") {
        codes[n++] = item;
        ++queueFirst;
        continue;
      }
      const text = item.text;
      let i = item.pos;
      while (n < size && i < text.length) {
        let code = text.codePointAt(i);
        i += code > 0xffff ? 2 : 1;
        if (code === 13) {
          if (text.charCodeAt(i) === 10) ++i;  // CR LF is one line end
          code = ENTER;
        } else if (code === 10) {
          code = ENTER;
        }
        codes[n++] = code;
      }
      item.pos = i;
      if (i >= text.length) ++queueFirst;
    }
    if (queueFirst === queue.length) {
      queue = [];
      queueFirst = 0;
    }
    return codes.subarray(0, n);
  }

  // What a run that was left for a new one waits for.
  const NEVER = new Promise(() => {});

  // A turn for the page's own tasks (keys, drawing) before the program goes on.
  const turnChannel = new MessageChannel();
  const turnsWaiting = [];
  turnChannel.port1.onmessage = () => turnsWaiting.shift()();
  function pageTurn() {
    return new Promise(resolve => {
      turnsWaiting.push(resolve);
      turnChannel.port2.postMessage(0);
    });
  }

  // The program's next keys, at most `size`; while none waits, what it asks
  // is announced and the keys are awaited.
  function nextKeys(size, answers, live) {
    if (keysWaiting()) {
      if (performance.now() - sliceStart < SLICE_MS) return Promise.resolve(takeKeys(size));
      return pageTurn().then(() => {
        if (!live()) return NEVER;
        sliceStart = performance.now();
        return takeKeys(size);
      });
    }
    announce(answers);
    // The keys are taken once the task that brought them is done, so that a
    // Ctrl-C in the same task still goes first.
    return new Promise(resolve => {
      keyWaiter = () => {
        keyWaiter = null;
        resolve();
      };
    }).then(() => {
      if (!live()) return NEVER;
      sliceStart = performance.now();
      return takeKeys(size);
    });
  }

  function selectionInScreen() {
    const selection = window.getSelection();
    return selection && !selection.isCollapsed && selection.toString() !== "" &&
           screenElement.contains(selection.anchorNode);
  }

  const NAMED_KEYS = { Enter: ENTER, Backspace: BACKSPACE, Escape: 27 };
  const SPECIAL_KEYS = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End",
                                "PageUp", "PageDown", "Insert", "Delete"]);

  // The code the program gets for a key, or null for a key the page leaves
  // to the browser (function keys, copy and paste) or, in the text field,
  // to the field (characters, which come as its input).
  function codeOfKey(event, inField) {
    if (event.isComposing || event.keyCode === 229 || event.metaKey) return null;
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
    if ([...event.key].length === 1) return inField ? null : event.key.codePointAt(0);
    return null;
  }

  // ---- Tab ------------------------------------------------------------------
  //
  // A Tab pressed out of habit must not take the keys away from the
  // program: the first Tab on the screen stays there and says so; a second
  // Tab, straight after it, moves on through the page as usual.

  let tabArmed = false;

  function disarmTab() {
    tabArmed = false;
    tabHintElement.hidden = true;
  }

  function tab(event) {
    if (!running || event.ctrlKey || event.altKey || event.metaKey) return;
    if (tabArmed) {
      disarmTab();  // and the browser moves the focus
      return;
    }
    event.preventDefault();
    tabArmed = true;
    tabHintElement.hidden = false;
    addAnnouncement(tabHintElement.textContent);
  }

  const MODIFIERS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock"]);

  screenElement.addEventListener("keydown", event => {
    if (event.key === "Tab") {
      tab(event);
      return;
    }
    if (!MODIFIERS.has(event.key)) disarmTab();
    if (!running) return;
    const code = codeOfKey(event, event.target === fieldElement);
    if (code === null) return;
    event.preventDefault();
    if (code === CTRL_C) interrupt();
    else pressKey(code);
  });

  // ---- The text field -------------------------------------------------------
  //
  // Characters come as the field's input, whatever wrote them: a keyboard, a
  // phone's on-screen keyboard, an input method, dictation. What the field
  // holds is compared with what was sent of it: new characters are typed,
  // characters taken back (an input method's correction) are erased with
  // Backspace. The field is emptied as soon as no composition is under way.

  let sent = "";
  let composing = false;

  function fieldInput() {
    const value = fieldElement.value;
    if (running) {
      let common = 0;
      const most = Math.min(value.length, sent.length);
      while (common < most && value.charCodeAt(common) === sent.charCodeAt(common)) ++common;
      if (common > 0 && /[\ud800-\udbff]/.test(value[common - 1])) --common;  // within a pair
      for (let n = [...sent.slice(common)].length; n > 0; --n) pressKey(BACKSPACE);
      typeText(value.slice(common));
      sent = value;
    }
    if (!composing || !running) {
      fieldElement.value = "";
      sent = "";
    }
  }

  fieldElement.addEventListener("compositionstart", () => { composing = true; });
  fieldElement.addEventListener("compositionend", () => {
    composing = false;
    fieldInput();
  });
  fieldElement.addEventListener("input", fieldInput);
  // A phone's keyboard may send Backspace only as an edit of the field; in
  // an empty field that edit changes nothing, so it is taken here.
  fieldElement.addEventListener("beforeinput", event => {
    if (event.inputType === "deleteContentBackward" && fieldElement.value === "" && running) {
      event.preventDefault();
      pressKey(BACKSPACE);
    }
  });
  fieldElement.addEventListener("blur", () => {
    composing = false;
    fieldElement.value = "";
    sent = "";
    disarmTab();
  });

  // Pasted text is typed: each character a key, each line end an Enter.
  screenElement.addEventListener("paste", event => {
    if (!running) return;
    event.preventDefault();
    typeText(event.clipboardData.getData("text/plain"));
  });

  // A click or tap on the screen gives the keys to the field (and a phone
  // its keyboard), unless it selected text to copy.
  screenElement.addEventListener("click", () => {
    if (selectionInScreen()) return;
    // Focused anew, so that a phone shows its keyboard again after it was closed.
    if (document.activeElement === fieldElement) fieldElement.blur();
    fieldElement.focus({ preventScroll: true });
  });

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

  // A text as a CSS string: whatever the site's address holds (an
  // apostrophe in a folder's name) stays inside it.
  function cssString(text) {
    return '"' + text.replace(/["\\\n\r\f]/g, c => "\\" + c.charCodeAt(0).toString(16) + " ") + '"';
  }

  // The report on a page of its own, in a monospace font, in the browser's
  // print dialog.
  function print(text) {
    const frame = document.createElement("iframe");
    frame.className = "relcalc-print";
    frame.setAttribute("aria-hidden", "true");
    frame.tabIndex = -1;
    frame.style.cssText = "position:absolute;width:0;height:0;border:0;visibility:hidden";
    const font = new URL("../fonts/mono-regular.woff2", location.href).href;
    frame.srcdoc =
      "<!DOCTYPE html><html><head><meta charset='utf-8'><title>relcalc</title><style>" +
      "@font-face{font-family:'Liberation Mono';src:url(" + cssString(font) + ")}" +
      "@page{margin:15mm}body{margin:0}" +
      "pre{font:10pt/1.25 'Liberation Mono',monospace;margin:0}</style></head>" +
      "<body><pre>" + escapeHtml(text.replace(/\r\n/g, "\n")) + "</pre></body></html>";
    frame.addEventListener("load", () => {
      const printed = frame.contentWindow;
      printed.document.fonts.ready.then(() => window.relcalcPrintWindow(printed));
    });
    document.body.appendChild(frame);
    const item = document.createElement("li");
    item.textContent = suiteLanguage.tr("relcalc-page", "Отчет отправлен в окно печати браузера.");
    filesElement.appendChild(item);
    document.getElementById("outputs").hidden = false;
  }

  // ---- Answers: kept and replayed -----------------------------------------

  const answersButton = document.getElementById("answers-download");
  const replayButton = document.getElementById("answers-replay");
  const replayFile = document.getElementById("answers-file");
  const replayStatus = document.getElementById("replay-status");
  const ANSWERS_NAME = "relcalc-answers.txt";

  // The answers of the current (or last) run as scripted mode reads them.
  function answersText() {
    if (!run || !run.module) return "";
    return run.module.UTF8ToString(run.module._relcalc_answers());
  }

  answersButton.addEventListener("click", () => {
    const link = downloadLink(ANSWERS_NAME, new Blob([answersText()], { type: "text/plain;charset=utf-8" }), "");
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  replayButton.addEventListener("click", () => replayFile.click());
  replayFile.addEventListener("change", () => {
    const chosen = replayFile.files[0];
    replayFile.value = "";
    if (!chosen) return;
    // A file chosen before the program has loaded is replayed once it has.
    Promise.all([chosen.arrayBuffer(), programLoaded]).then(([buffer]) => {
      replayStatus.textContent = suiteLanguage.tr("relcalc-page", "Ответы из файла %1 повторяются…").replace("%1", chosen.name);
      start(new Uint8Array(buffer));
    }, () => {
      replayStatus.textContent = suiteLanguage.tr("relcalc-page", "Файл %1 не прочитан.").replace("%1", chosen.name);
    });
  });

  let replayBytes = null;
  let replayPos = 0;

  function replayRead(size) {
    const bytes = replayBytes.subarray(replayPos, replayPos + size);
    replayPos += bytes.length;
    return bytes;
  }

  function replayEnded(stopped) {
    replayBytes = null;
    replayStatus.textContent = stopped
      ? suiteLanguage.tr("relcalc-page", "Повтор ответов прерван.")
      : suiteLanguage.tr("relcalc-page", "Ответы файла повторены; программа ждет следующих с клавиатуры.");
  }

  // During a replay: the page's turn; whether the interrupt key waits.
  function replayTurn(live) {
    return pageTurn().then(() => {
      if (!live()) return NEVER;
      return keysWaiting() && queue[queueFirst] === CTRL_C ? 1 : 0;
    });
  }

  // ---- Runs ---------------------------------------------------------------

  let run = null;  // {module}: the current run
  let runs = 0;
  let running = false;

  function endText(status) {
    if (status < 0) return suiteLanguage.tr("relcalc-page", "Сбой страницы: программа остановлена.");
    if (status === 0) return suiteLanguage.tr("relcalc-page", "Программа завершена (код 0).");
    if (status === 255) return suiteLanguage.tr("relcalc-page", "Программа прервана клавишей Ctrl-C (код 255).");
    return suiteLanguage.tr("relcalc-page", "Программа завершена ошибкой выполнения (код %1).").replace("%1", status);
  }

  function ended(status) {
    if (replayBytes) {
      replayBytes = null;
      replayStatus.textContent = suiteLanguage.tr("relcalc-page", "Ответы файла повторены.");
    }
    running = false;
    keyWaiter = null;
    disarmTab();
    announce(heard ? heard.answers : 0, true);
    screenElement.dataset.status = String(status);
    document.getElementById("ended-text").textContent = endText(status);
    document.getElementById("ended").hidden = false;
  }

  // What a run's program calls; a run that was left for a new one (a
  // replay started meanwhile) is heard no more and waits for ever.
  function pageOf(thisRun) {
    const live = () => run === thisRun;
    return {
      show(cells, column, row) { if (live()) showScreen(cells, column, row); },
      nextKeys(size, answers) { return live() ? nextKeys(size, answers, live) : NEVER; },
      turn() { return live() ? replayTurn(live) : NEVER; },
      replayRead(size) { return live() && replayBytes ? replayRead(size) : new Uint8Array(0); },
      replayEnded(stopped) { if (live()) replayEnded(stopped); },
      file(name, bytes, utf8) { if (live()) file(name, bytes, utf8); },
      standardOutput(text) { if (live()) standardOutput(text); },
      print(text) { if (live()) print(text); },
    };
  }

  // A new run starts with an empty standard output; the files of earlier
  // runs stay listed. With the bytes of an answers file, it replays them
  // first. Keys typed before the first run has started are kept for it.
  function start(replay = null, first = false) {
    document.getElementById("ended").hidden = true;
    document.getElementById("stdout-section").hidden = true;
    stdoutElement.textContent = "";
    delete screenElement.dataset.status;
    if (!replay) replayStatus.textContent = "";
    replayBytes = replay;
    replayPos = 0;
    if (!first) {
      queue = [];
      queueFirst = 0;
    }
    keyWaiter = null;
    // What was last announced stays, so that a first screen the page drew
    // before the program started is not announced again; anything else on
    // the screen of the new run is.
    if (heard && runs > 0) heard.answers = -1;
    ++runs;
    running = true;
    const thisRun = {};
    run = thisRun;
    relcalcModule({ relcalcPage: pageOf(thisRun) }).then(module => {
      if (run !== thisRun) return;
      thisRun.module = module;
      module.ccall("relcalc_set_language", null, ["string"], [language]);
      module.ccall("relcalc_run", "number", ["number"], [replay ? 1 : 0], { async: true }).then(status => {
        if (run === thisRun) ended(status);
      }, error => {
        console.error(error);
        if (run === thisRun) ended(-1);
      });
    });
    fieldElement.focus({ preventScroll: true });
  }

  document.getElementById("restart").addEventListener("click", () => start());

  // For the tests: type a text as keys; whether the program waits for a key
  // with none left to read; the print dialog, which a test replaces.
  window.relcalcTypeText = typeText;
  window.relcalcIdle = () => running && keyWaiter !== null && !keysWaiting();
  window.relcalcPrintWindow = printed => printed.print();

  // The first screen at once, and the program (its script fetched from the
  // page's head on) once that screen has been shown; keys typed meanwhile
  // wait for it.
  const firstScreens = window.relcalcFirstScreens || {};
  if (firstScreens[language]) showFirstScreen(firstScreens[language]);
  running = true;
  const program = document.createElement("script");
  program.src = "relcalc.js";
  let loaded = null;
  const programLoaded = new Promise(resolve => { loaded = resolve; });
  program.addEventListener("load", () => {
    start(null, true);
    loaded();
  });
  let loading = false;
  const load = () => {
    if (!loading) document.head.appendChild(program);
    loading = true;
  };
  requestAnimationFrame(() => setTimeout(load));
  setTimeout(load, 200);  // a page in a background tab shows no frame
})();
