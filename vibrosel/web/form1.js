// Form1 in the page: the window is laid out from the program's own table of
// controls (vibrosel_layout, the rows the desktop window is built from), and
// "Расчет" runs the same core (vibrosel_calculate), which reads each edit
// box when it needs its figure, writes each result into its label as soon as
// it is stored and reports a notice or a failure, shown afterwards as a modal
// box with the program's title. The window's texts come in the table as the
// sources of the program's catalogues and are translated here into the
// page's language (web/site/language.js), with the desktop's catalogue; the
// decimal separator follows the browser's language, whatever language the
// texts are in.
//
// The controls stand in the page in reading order, line by line as the
// table places them, so that a narrow screen can let them flow into one
// column (form1.css) while a wide one shows them pixel-placed.
"use strict";

(() => {
  // The faces the table names, each followed by its metric twin that the
  // page ships (the desktop substitutes the same twins where a face is
  // missing).
  const kTwins = { "Times New Roman": "Liberation Serif", "MS Sans Serif": "Liberation Sans" };

  // The decimal separator of a language tag as the browser's Intl writes
  // numbers in it (the desktop takes its own from the locale): a comma for
  // Russian, a full stop for English; a full stop for a tag it cannot read.
  function intlSeparator(language) {
    try {
      const parts = new Intl.NumberFormat(language).formatToParts(1.5);
      const decimal = parts.find((p) => p.type === "decimal");
      if (decimal) return decimal.value;
    } catch (e) {
      // An unknown language tag: the full stop below.
    }
    return ".";
  }

  // Intl's first use in a page costs some ten milliseconds of its first
  // screen, so the tags of the page's own languages are answered without it,
  // as Intl answers them (a test checks every such tag against the
  // browser's Intl): a comma for Russian wherever, for English a full stop
  // but in these regions. Any other tag is Intl's to answer.
  const kEnglishCommaRegions = new Set([
    "AT", "BE", "CZ", "DD", "DE", "DK", "EE", "ES", "FI", "FR", "FX", "GE", "HU", "ID", "IT",
    "LT", "LV", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK", "UA", "ZA", "040", "056",
    "200", "203", "208", "233", "246", "249", "250", "268", "276", "278", "280", "348", "360",
    "380", "428", "440", "528", "578", "616", "620", "642", "703", "705", "710", "724", "752",
    "804"]);
  function knownSeparator(language) {
    const tag = /^(ru|en)(?:-([a-z]{2}|[0-9]{3}))?$/i.exec(language || "");
    if (!tag) return null;
    if (tag[1].toLowerCase() === "ru") return ",";
    return kEnglishCommaRegions.has((tag[2] || "").toUpperCase()) ? "," : ".";
  }

  const decimalSeparator = (language) => knownSeparator(language) ?? intlSeparator(language);
  // For the test that holds the known answers to Intl's.
  window.vibroselSeparators = { known: knownSeparator, intl: intlSeparator };

  const separator = decimalSeparator(navigator.language);
  const $ = (id) => document.getElementById(id);
  const language = window.suiteLanguage;
  const kept = window.vibroselInputs;
  // A text of the window, from the program's catalogue.
  const tr = (text) => (language && text ? language.tr("vibrosel", text, layout.context) : text);
  // A text of the page's own, from the page's catalogue.
  const page = { tr: (name, text, context) => (language ? language.tr(name, text, context) : text) };
  let module = null;
  let layout = null;
  const pendingBoxes = [];

  // Each edit box's name for assistive tools: its caption, with the
  // quantity and the unit the window does not show beside it; "от" and "до"
  // with the range they bound.
  const kEditNames = {
    Edit1: page.tr("vibrosel-page", "Масса блока, кг", "edit box"),
    Edit6: page.tr("vibrosel-page", "Kz — жёсткость амортизатора, кН/м", "edit box"),
    Edit7: page.tr("vibrosel-page", "Y1=Y2 — расстояние амортизаторов 1 и 2 от центра масс, мм",
                   "edit box"),
    Edit8: page.tr("vibrosel-page", "Y3=Y4 — расстояние амортизаторов 3 и 4 от центра масс, мм",
                   "edit box"),
    Edit9: page.tr("vibrosel-page", "Диапазон частот вибрационных воздействий: от, Гц", "edit box"),
    Edit11: page.tr("vibrosel-page", "Виброускорение, в единицах g", "edit box"),
    Edit2: page.tr("vibrosel-page",
                   "Диапазон частот вибрационных воздействий: до, Гц (в расчет не входит)",
                   "edit box"),
  };

  // ---- fonts and the widths of labels ----

  // A table font as CSS gives it; null for "the window's".
  function cssFont(font) {
    if (!font) return null;
    const twin = kTwins[font.family];
    const family = `"${font.family}"` + (twin ? `, "${twin}"` : "");
    return { family, size: `${font.pixelHeight}px`, weight: font.bold ? "bold" : "normal" };
  }

  // A control's own font, where the table gives it one; a control without
  // takes the window's from the client area, as on the desktop (form1.css).
  function fontStyle(element, font) {
    const css = cssFont(font);
    if (!css) return;
    element.style.fontFamily = css.family;
    element.style.fontSize = css.size;
    element.style.setProperty("--px", font.pixelHeight);
    element.style.fontWeight = css.weight;
    if (font.black) element.style.color = "#000";
  }

  const fontOf = new Map();  // label -> its font as a canvas takes it
  let measurer = null;
  let measuring = null;  // the font the measurer was last given
  // What the canvas measured, by font and text: the labels share most of
  // their letters and pairs, and are measured more than once. Forgotten
  // when a face arrives, which may change every measure.
  const measures = new Map();

  function measure(text, font) {
    let known = measures.get(font);
    if (!known) measures.set(font, (known = new Map()));
    let metrics = known.get(text);
    if (!metrics) {
      measurer = measurer || document.createElement("canvas").getContext("2d");
      if (measuring !== font) measurer.font = measuring = font;
      const m = measurer.measureText(text);
      metrics = { width: m.width, inkRight: m.actualBoundingBoxRight };
      known.set(text, metrics);
    }
    return metrics;
  }

  // The width of a text as the desktop's label takes it, in whole pixels:
  // the glyphs' advances, each cut to 1/64 pixel, and the kerning between
  // them, rounded to 1/64 pixel; then what the ink of the last glyph that is
  // not a blank reaches past its advance (in whole pixels, as a glyph's
  // bitmap), less the blanks after it; all of it rounded up. The browser's
  // own width is the exact advance, up to half a pixel narrower or wider.
  function desktopWidth(text, font) {
    const width = (t) => measure(t, font).width;
    const chars = [...text];
    const advances = chars.map(width);
    let total = 0;
    advances.forEach((advance, i) => {
      total += Math.floor(advance * 64) / 64;
      if (i + 1 < chars.length) {
        const kerning = width(chars[i] + chars[i + 1]) - advance - advances[i + 1];
        total += Math.round(kerning * 64) / 64;
      }
    });
    let last = chars.length - 1;
    let blanks = 0;
    for (; last >= 0 && chars[last] === " "; --last) blanks += Math.floor(advances[last] * 64) / 64;
    if (last >= 0) {
      const ink = Math.ceil(measure(chars[last], font).inkRight);
      total += Math.max(0, ink - Math.round(advances[last]) - blanks);
    }
    return Math.ceil(total);
  }

  // A label is as wide as its text, measured as the desktop measures it
  // (desktopWidth), in the table's font whatever the page's layout.
  function fit(label) {
    label.style.width = `${desktopWidth(label.textContent, fontOf.get(label))}px`;
  }

  function fitAll() {
    for (const label of fontOf.keys()) if (label.isConnected) fit(label);
  }

  // The faces the texts of `element` are drawn in, loaded: those the
  // browser takes for their fonts, which laying them out asks for; the
  // window's labels are measured once they are there. A face the system
  // has (Times New Roman, or its metric twin) stands before the page's own
  // in the table's font, so the page's copy of it is loaded only where the
  // system lacks the face.
  function facesLoaded(element) {
    if (!document.fonts) return Promise.resolve();
    void element.offsetWidth;  // laid out, it asks for the faces it shows
    const loading = [...document.fonts].filter((face) => face.status === "loading");
    return Promise.all(loading.map((face) => face.loaded.catch(() => null)));
  }

  // ---- the window ----

  // The rows of one side of the window in reading order: line by line from
  // the top (rows whose boxes overlap vertically share a line), each line
  // from the left. Each row is marked for the one-column flow: the first of
  // a line, indented where the line starts right of the side's left edge,
  // and a second result on a line set apart from the first.
  function readingOrder(rows) {
    const lines = [];
    for (const row of [...rows].sort((a, b) => a.top - b.top || a.left - b.left)) {
      const line = lines[lines.length - 1];
      if (line && row.top < line.bottom) {
        line.rows.push(row);
        line.bottom = Math.max(line.bottom, row.top + row.height);
      } else {
        lines.push({ rows: [row], bottom: row.top + row.height });
      }
    }
    const left = Math.min(...rows.map((r) => r.left));
    const order = [];
    for (const line of lines) {
      line.rows.sort((a, b) => a.left - b.left);
      line.rows.forEach((row, i) => {
        const before = line.rows[i - 1];
        const marks = i === 0 ? ["flow-line"] : [];
        if (i === 0 && row.left > left + 4) marks.push("flow-indented");
        if (before && before.result) marks.push("flow-apart");
        order.push({ row, marks });
      });
    }
    return order;
  }

  function place(element, row) {
    element.id = row.name;
    element.style.left = `${row.left}px`;
    element.style.top = `${row.top}px`;
    element.style.width = `${row.width}px`;
    element.style.height = `${row.height}px`;
  }

  function label(row, captionOf, symbolOf, windowFont) {
    const captioned = captionOf.get(row.name);
    const element = document.createElement(row.result ? "output" : captioned ? "label" : "span");
    place(element, row);
    element.className = "label";
    element.textContent = tr(row.caption);
    fontStyle(element, row.font);
    const css = cssFont(row.font) || windowFont;
    fontOf.set(element, `${css.weight} ${css.size} ${css.family}`);
    if (captioned) element.htmlFor = captioned;
    // A result is read together with its symbol, the label before it; the
    // results of a calculation are announced together (announce()), not
    // label by label.
    if (row.result) {
      element.setAttribute("aria-labelledby", `${symbolOf.get(row.name)} ${row.name}`);
      element.setAttribute("aria-live", "off");
      element.dataset.symbol = tr(row.description);
    }
    return element;
  }

  function edit(row) {
    const element = document.createElement("input");
    place(element, row);
    element.type = "text";
    element.className = "edit";
    element.value = row.text;
    element.spellcheck = false;
    element.setAttribute("aria-label", kEditNames[row.name] || tr(row.accessibleName));
    element.dataset.input = row.input;
    fontStyle(element, row.font);
    element.addEventListener("input", rememberInputs);
    return element;
  }

  function build() {
    const w = layout.window;
    const form = $(w.name);
    const client = $(`${w.name}Client`);
    client.replaceChildren();
    fontOf.clear();
    $(`${w.name}Caption`).textContent = tr(w.caption);
    document.title = `${tr(w.caption)} — vibrosel`;
    client.style.width = `${w.clientWidth}px`;
    client.style.height = `${w.clientHeight}px`;
    const silver = `rgb(${w.red}, ${w.green}, ${w.blue})`;
    client.style.background = silver;
    form.style.background = silver;
    fontStyle(client, w.font);
    const windowFont = cssFont(w.font);

    const panel = document.createElement("div");
    place(panel, layout.panel);
    panel.className = "panel";
    panel.textContent = tr(layout.panel.caption);
    fontStyle(panel, layout.panel.font);
    client.append(panel);

    const captionOf = new Map(layout.edits.map((e) => [e.caption, e.name]));
    // A result's symbol is the label the table gives just before it.
    const symbolOf = new Map(layout.resultLabels.map((r, i, rows) =>
      [r.name, i ? rows[i - 1].name : ""]));
    const edits = new Set(layout.edits);
    const isEdit = (row) => edits.has(row);
    const inputs = readingOrder([...layout.inputLabels, ...layout.edits]);
    const results = readingOrder(layout.resultLabels);
    results[0].marks.push("flow-results");
    for (const { row, marks } of [...inputs, ...results]) {
      const element = isEdit(row) ? edit(row) : label(row, captionOf, symbolOf, windowFont);
      element.classList.add(...marks);
      client.append(element);
    }
    fitAll();

    for (const key of ["actionMenu", "exitCommand"])
      $(layout[key].name).textContent = tr(layout[key].caption);
    for (const key of ["calculateItem", "infoItem"])
      $(layout[key].name).querySelector("span").textContent = tr(layout[key].caption);
  }

  const editBoxes = () => layout.edits.map((row) => $(row.name));

  // ---- the results, announced ----
  let written = [];

  // The results of one command, in the order they were written, each with
  // its symbol and its unit, as one announcement: a new node each time, so
  // that the same figures once more are announced once more.
  function announce() {
    const line = document.createElement("span");
    line.textContent = written.map(({ symbol, text }) => `${symbol} = ${text}`).join("; ");
    $("Announcement").replaceChildren(line);
    written = [];
  }

  // ---- the boxes ----
  let focusBeforeBox = null;
  let announceAfterBoxes = false;

  // Where the focus goes back to after a box: where it was, which the
  // browser gives back as the box closes, if that still stands in the page;
  // else the window's first edit box. The box's close event comes a moment
  // after, when a key may have moved the focus on already: that stays.
  function giveFocusBack(element) {
    const active = document.activeElement;
    if (active && active !== document.body && !$("Box").contains(active)) return;
    const shown = element && element.isConnected && element.getClientRects().length > 0;
    const target = shown ? element : !$(layout.window.name).hidden && editBoxes()[0];
    if (target) target.focus();
  }

  function showNextBox() {
    const box = $("Box");
    if (box.open || pendingBoxes.length === 0) return;
    const { kind, text, alert } = pendingBoxes.shift();
    focusBeforeBox = focusBeforeBox || document.activeElement;
    box.dataset.kind = kind;
    // A calculation that could not be done is an alert; "Инфо" is not.
    box.setAttribute("role", alert ? "alertdialog" : "dialog");
    $("BoxTitle").textContent = layout.title;
    $("BoxText").textContent = text;
    $("BoxIcon").hidden = kind !== "error";
    box.showModal();
    $("BoxOk").focus();
  }

  // The box's one button keeps the focus: Tab does not leave a modal box.
  $("Box").addEventListener("keydown", (event) => {
    if (event.key === "Tab") event.preventDefault();
  });

  $("Box").addEventListener("close", () => {
    if (pendingBoxes.length) return showNextBox();
    giveFocusBack(focusBeforeBox);
    focusBeforeBox = null;
    if (announceAfterBoxes) announce();
    announceAfterBoxes = false;
  });

  // ---- the commands ----

  // The edit box the computation reads for the figure `input` (m, Y1, Y3,
  // Kz, f, a: the index the table gives).
  function readInput(input) {
    const row = layout.edits.find((e) => e.input === input);
    return row ? $(row.name).value : "";
  }

  // A command given before the module has started (the window is drawn
  // before it) waits for it, and is done once however often it was given.
  const waiting = [];
  function whenStarted(command) {
    closeMenu(true);
    if (!waiting.includes(command)) waiting.push(command);
  }

  function calculate() {
    if (!module) return whenStarted(calculate);
    closeMenu(true);
    written = [];
    module.ccall("vibrosel_calculate", null, ["string"], [separator]);
    // While a box is up, the page outside it is inert and says nothing: the
    // results written before a failure are announced once the box is gone.
    if (pendingBoxes.length) announceAfterBoxes = true;
    else announce();
    // The picture and the CSV below the window (exchange.js) follow; they
    // read the boxes through the module as the computation did.
    document.dispatchEvent(new CustomEvent("vibrosel-calculated",
                                           { detail: { module, separator } }));
    showNextBox();
  }

  function info() {
    if (!module) return whenStarted(info);
    closeMenu(true);
    const text = module.ccall("vibrosel_info", "string", ["string", "string"],
                              [tr(layout.infoText), separator]);
    pendingBoxes.push({ kind: "notice", text });
    showNextBox();
  }

  // "Выход" ends the run: the window goes, a note says so and offers a new start.
  function exit() {
    closeMenu(false);
    $(layout.window.name).hidden = true;
    $("Inputs").hidden = true;
    $("Ended").hidden = false;
    $("Restart").focus();
  }

  // A start shows the window as the program starts it, with the default
  // texts.
  function start() {
    build();
    document.dispatchEvent(new CustomEvent("vibrosel-started"));
    $("Ended").hidden = true;
    $(layout.window.name).hidden = false;
    $("Inputs").hidden = false;
    editBoxes()[0].focus();
  }

  // ---- the inputs, kept and shared ----

  const names = () => layout.edits.map((row) => row.name);
  const currentTexts = () => new Map(layout.edits.map((row) => [row.name, $(row.name).value]));
  let unremembered = false;

  function say(text) {
    $("InputsNote").textContent = text;
  }

  // The edit boxes as they are now are what the next visit finds.
  function rememberInputs() {
    const defaults = layout.edits.every((row) => $(row.name).value === row.text);
    if (defaults) {
      kept.forget();
    } else if (!kept.remember(currentTexts(), separator)) {
      if (!unremembered)
        say(page.tr("vibrosel-page",
                    "Эти значения слишком длинные, чтобы запомнить их в этом браузере.", "inputs"));
      unremembered = true;
      return;
    }
    if (unremembered) say("");
    unremembered = false;
  }

  function fill(texts) {
    for (const row of layout.edits)
      $(row.name).value = texts.has(row.name) ? texts.get(row.name) : row.text;
    rememberInputs();
  }

  // A part of an address quoted in a note: as text, cut short.
  function quoted(part) {
    const shown = [...part].length > 40 ? `${[...part].slice(0, 40).join("")}…` : part;
    return page.tr("vibrosel-page", "«%1»", "quote").replace("%1", () => shown);
  }

  // The boxes from the address's fragment, over the defaults: what it gives
  // fills its boxes, what cannot be read is named in the note. A fragment of
  // which nothing can be read changes no box. Returns whether it filled any.
  function takeLink(fragment) {
    const { texts, unread } = kept.readFragment(fragment, names(), separator);
    kept.markTaken(fragment);
    const notes = [];
    if (texts.size) {
      fill(texts);
      notes.push(page.tr("vibrosel-page", "Значения взяты из ссылки.", "inputs"));
    }
    if (unread.length) {
      const parts = unread.slice(0, 5).map(quoted).join(", ") + (unread.length > 5 ? ", …" : "");
      notes.push(page.tr("vibrosel-page", "Часть адреса не прочитана и ничего не заполнила: %1.",
                         "inputs").replace("%1", () => parts));
    }
    say(notes.join(" "));
    return texts.size > 0;
  }

  // At a visit: a link's texts, unless this tab has taken that link already
  // (a reload, the language switch); else the texts of the last visit.
  function restoreInputs() {
    const fragment = window.location.hash;
    if (fragment.length > 1 && kept.taken() !== fragment && takeLink(fragment)) return;
    const texts = kept.recall(names(), separator);
    if (!texts) return;
    for (const [name, text] of texts) $(name).value = text;
    const note = $("InputsNote").textContent;
    say((note ? `${note} ` : "") +
        page.tr("vibrosel-page", "Восстановлены значения прошлого посещения.", "inputs"));
  }

  function defaults() {
    fill(new Map());
    say(page.tr("vibrosel-page", "В полях снова значения по умолчанию.", "inputs"));
  }

  // The address of this page with the boxes' texts in its fragment, to the
  // clipboard; where the browser refuses, into a field to copy it from.
  function copyLink() {
    const url = new URL(window.location.href);
    url.hash = kept.fragmentOf(currentTexts(), separator);
    const link = url.toString();
    const field = $("LinkText");
    const fallback = () => {
      field.value = link;
      field.hidden = false;
      field.select();
      say(page.tr("vibrosel-page", "Скопировать не удалось: ссылка выделена в поле, скопируйте ее.",
                  "inputs"));
    };
    field.hidden = true;
    if (!navigator.clipboard) return fallback();
    navigator.clipboard.writeText(link).then(
      () => say(page.tr("vibrosel-page", "Ссылка скопирована.", "inputs")), fallback);
  }

  $("CopyLink").addEventListener("click", copyLink);
  $("Defaults").addEventListener("click", defaults);
  window.addEventListener("hashchange", () => {
    if (layout && !$(layout.window.name).hidden && window.location.hash.length > 1)
      takeLink(window.location.hash);
  });

  // ---- the menu ----
  const titles = () => [$("N1"), $("N4")];
  let focusBeforeMenu = null;

  function openMenu(focusFirst) {
    $("N1Items").hidden = false;
    $("N1").setAttribute("aria-expanded", "true");
    if (focusFirst) $("N2").focus();
  }

  function closeMenu(restoreFocus) {
    $("N1Items").hidden = true;
    $("N1").setAttribute("aria-expanded", "false");
    if (restoreFocus && $("MainMenu1").contains(document.activeElement) && focusBeforeMenu &&
        document.contains(focusBeforeMenu))
      focusBeforeMenu.focus();
  }

  function enterMenuBar() {
    $("N1").focus();
  }

  // Where the focus was before it came to the menu bar, by key or by mouse:
  // a command or Escape gives it back there, as the desktop's menu does.
  $("MainMenu1").addEventListener("focusin", (event) => {
    if (!$("MainMenu1").contains(event.relatedTarget)) focusBeforeMenu = event.relatedTarget;
  });

  $("N1").addEventListener("click", () => {
    if ($("N1Items").hidden) openMenu(false);
    else closeMenu(false);
  });
  $("N2").addEventListener("click", calculate);
  $("N3").addEventListener("click", info);
  $("N4").addEventListener("click", exit);
  $("Form1Close").addEventListener("click", exit);
  // A new start after "Выход": the defaults, which the next visit then finds.
  $("Restart").addEventListener("click", () => {
    start();
    rememberInputs();
    say("");
  });

  $("MainMenu1").addEventListener("keydown", (event) => {
    const bar = titles();
    const items = [$("N2"), $("N3")];
    const at = bar.indexOf(document.activeElement);
    const inItems = items.indexOf(document.activeElement);
    if (event.key === "Escape") {
      closeMenu(true);
    } else if ((event.key === "ArrowRight" || event.key === "ArrowLeft") && (at >= 0 || inItems >= 0)) {
      closeMenu(false);
      bar[(Math.max(at, 0) + 1) % 2].focus();
    } else if (event.key === "ArrowDown" && document.activeElement === $("N1")) {
      openMenu(true);
    } else if ((event.key === "ArrowDown" || event.key === "ArrowUp") && inItems >= 0) {
      items[(inItems + 1) % 2].focus();
    } else {
      return;
    }
    event.preventDefault();
  });

  document.addEventListener("mousedown", (event) => {
    if (!$("MainMenu1").contains(event.target)) closeMenu(false);
  });

  // F9 and Ctrl+Enter run "Расчет" wherever the focus is in the window;
  // F10 goes to the menu bar.
  document.addEventListener("keydown", (event) => {
    if (!layout || $("Box").open || $(layout.window.name).hidden) return;
    if (event.key === "F9" || (event.key === "Enter" && event.ctrlKey)) {
      event.preventDefault();
      calculate();
    } else if (event.key === "F10") {
      event.preventDefault();
      enterMenuBar();
    }
  });
  // Enter alone in an edit box does nothing, as on the desktop.
  $("Form1Client").addEventListener("submit", (event) => event.preventDefault());

  const quotedSeparator = page.tr("vibrosel-page", "«%1»", "separator");
  $("SeparatorNote").textContent = quotedSeparator.replace("%1", () => separator);

  // The window as the module lays it out (vibrosel_layout): at once from the
  // answer the build had of the same module for the page's separator
  // (vibrosel-tables.js), so that the window is drawn while the module is
  // still starting; for a separator the build did not ask for, once it has.
  function preparedLayout() {
    const tables = (window.suiteModuleTables || {}).vibrosel || {};
    const answer = tables[`vibrosel_layout(${JSON.stringify(separator)})`];
    return answer ? JSON.parse(answer) : null;
  }

  // The first screen: the window with the texts of the last visit or of a
  // link, shown once the page's own texts are in their faces (a text in
  // another face for a moment could change the page's height, and with it
  // whether a scroll bar takes room from the window), its labels measured
  // once the window's faces are there too (and again whenever another face
  // arrives).
  function showWindow(laidOut) {
    return facesLoaded(document.body).then(() => {
      layout = laidOut;
      $("Loading").hidden = true;
      start();
      restoreInputs();
      if (document.fonts) {
        document.fonts.addEventListener("loadingdone", () => {
          measures.clear();
          fitAll();
        });
      }
      return facesLoaded($(layout.window.name));
    }).then(() => {
      fitAll();
      performance.mark("suite-first-screen");
    });
  }

  const prepared = preparedLayout();
  const shown = prepared ? showWindow(prepared) : null;

  // The module's script comes after this one (it is the largest), so the
  // window does not wait for it; the page is ready once both are.
  function startModule() {
    vibroselModule({
      readInput,
      onLabel: (name, number, suffix) => {
        const output = $(name);
        output.textContent = number + tr(suffix);
        fit(output);
        written.push({ symbol: output.dataset.symbol, text: output.textContent });
      },
      // The empty mass's notice says the calculation could not be done.
      onNotice: (text) => pendingBoxes.push({ kind: "notice", text: tr(text), alert: true }),
      // A failure's message is the toolkit's, in English in every language.
      onError: (text) => pendingBoxes.push({ kind: "error", text, alert: true }),
    }).then((m) => {
      module = m;
      return shown || showWindow(JSON.parse(m.ccall("vibrosel_layout", "string", ["string"],
                                                    [separator])));
    }).then(() => {
      document.documentElement.dataset.ready = "true";
      for (const command of waiting.splice(0)) command();
    });
  }
  if (window.vibroselModule) startModule();
  else document.addEventListener("DOMContentLoaded", startModule, { once: true });
})();
