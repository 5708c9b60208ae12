// Form1 in the page: the window is laid out from the program's own table of
// controls (vibrosel_layout, the rows the desktop window is built from), and
// "Расчет" runs the same core (vibrosel_calculate), which writes each result
// into its label as soon as it is stored and reports a notice or a failure,
// shown afterwards as a modal box with the program's title. The window's
// texts come in the table as the sources of the program's catalogues and are
// translated here into the page's language (web/site/language.js), with the
// desktop's catalogue; the decimal separator follows the browser's language,
// whatever language the texts are in.
"use strict";

(() => {
  // The faces the table names, each followed by its metric twin that the
  // page ships (the desktop substitutes the same twins where a face is
  // missing).
  const kTwins = { "Times New Roman": "Liberation Serif", "MS Sans Serif": "Liberation Sans" };

  // The decimal separator of the page's language, as the desktop takes its
  // own from the locale: a comma for Russian, a full stop for English.
  function decimalSeparator(language) {
    try {
      const parts = new Intl.NumberFormat(language).formatToParts(1.5);
      const decimal = parts.find((p) => p.type === "decimal");
      if (decimal) return decimal.value;
    } catch (e) {
      // An unknown language tag: the full stop below.
    }
    return ".";
  }

  const separator = decimalSeparator(navigator.language);
  const $ = (id) => document.getElementById(id);
  const language = window.suiteLanguage;
  // A text of the window, from the program's catalogue.
  const tr = (text) => (language && text ? language.tr("vibrosel", text, layout.context) : text);
  let module = null;
  let layout = null;
  const pendingBoxes = [];

  function fontStyle(element, font) {
    if (!font) return;
    const twin = kTwins[font.family];
    element.style.fontFamily = `"${font.family}"` + (twin ? `, "${twin}"` : "");
    element.style.fontSize = `${font.pixelHeight}px`;
    element.style.fontWeight = font.bold ? "bold" : "normal";
    if (font.black) element.style.color = "#000";
  }

  function place(element, row) {
    element.id = row.name;
    element.style.left = `${row.left}px`;
    element.style.top = `${row.top}px`;
    element.style.width = `${row.width}px`;
    element.style.height = `${row.height}px`;
  }

  function addLabels(client, rows, captionOf) {
    rows.forEach((row, index) => {
      const edit = captionOf.get(row.name);
      const element = document.createElement(row.result ? "output" : edit ? "label" : "span");
      place(element, row);
      element.className = "label";
      element.textContent = tr(row.caption);
      fontStyle(element, row.font);
      if (edit) element.htmlFor = edit;
      // A result is read together with its symbol, the label before it.
      if (row.result) {
        element.setAttribute("aria-labelledby", `${rows[index - 1].name} ${row.name}`);
        element.setAttribute("aria-live", "polite");
        element.dataset.symbol = tr(row.description);
      }
      client.append(element);
    });
  }

  function build() {
    const w = layout.window;
    const form = $(w.name);
    const client = $(`${w.name}Client`);
    client.replaceChildren();
    $(`${w.name}Caption`).textContent = tr(w.caption);
    document.title = `${tr(w.caption)} — vibrosel`;
    client.style.width = `${w.clientWidth}px`;
    client.style.height = `${w.clientHeight}px`;
    const silver = `rgb(${w.red}, ${w.green}, ${w.blue})`;
    client.style.background = silver;
    form.style.background = silver;
    fontStyle(client, w.font);

    const panel = document.createElement("div");
    place(panel, layout.panel);
    panel.className = "panel";
    panel.textContent = tr(layout.panel.caption);
    fontStyle(panel, layout.panel.font);
    client.append(panel);

    const captionOf = new Map(layout.edits.map((e) => [e.caption, e.name]));
    addLabels(client, layout.inputLabels, captionOf);
    // In Tab order, as the table gives them.
    for (const row of layout.edits) {
      const edit = document.createElement("input");
      place(edit, row);
      edit.type = "text";
      edit.className = "edit";
      edit.value = row.text;
      edit.spellcheck = false;
      edit.setAttribute("aria-label", tr(row.accessibleName));
      edit.dataset.input = row.input;
      fontStyle(edit, row.font);
      client.append(edit);
    }
    addLabels(client, layout.resultLabels, captionOf);

    for (const key of ["actionMenu", "exitCommand"])
      $(layout[key].name).textContent = tr(layout[key].caption);
    for (const key of ["calculateItem", "infoItem"])
      $(layout[key].name).querySelector("span").textContent = tr(layout[key].caption);
  }

  // ---- the boxes ----
  let focusBeforeBox = null;

  function showNextBox() {
    const box = $("Box");
    if (box.open || pendingBoxes.length === 0) return;
    const { kind, text } = pendingBoxes.shift();
    focusBeforeBox = focusBeforeBox || document.activeElement;
    box.dataset.kind = kind;
    box.setAttribute("role", kind === "error" ? "alertdialog" : "dialog");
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
    if (focusBeforeBox && document.contains(focusBeforeBox)) focusBeforeBox.focus();
    focusBeforeBox = null;
  });

  // ---- the commands ----
  function calculate() {
    closeMenu(true);
    const texts = Array(6);
    for (const edit of $(`${layout.window.name}Client`).querySelectorAll("input.edit")) {
      const input = Number(edit.dataset.input);
      if (input >= 0) texts[input] = edit.value;
    }
    module.ccall("vibrosel_calculate", null, Array(7).fill("string"), [separator, ...texts]);
    // The picture and the CSV below the window (exchange.js) follow.
    document.dispatchEvent(new CustomEvent("vibrosel-calculated",
                                           { detail: { module, separator, inputs: texts } }));
    showNextBox();
  }

  function info() {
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
    $("Ended").hidden = false;
    $("Restart").focus();
  }

  function start() {
    build();
    document.dispatchEvent(new CustomEvent("vibrosel-started"));
    $("Ended").hidden = true;
    $(layout.window.name).hidden = false;
    $(layout.edits[0].name).focus();
  }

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
  $("Restart").addEventListener("click", start);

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

  const quoted = language ? language.tr("vibrosel-page", "«%1»", "separator") : "«%1»";
  $("SeparatorNote").textContent = quoted.replace("%1", separator);

  vibroselModule({
    onLabel: (name, number, suffix) => { $(name).textContent = number + tr(suffix); },
    onNotice: (text) => pendingBoxes.push({ kind: "notice", text: tr(text) }),
    // A failure's message is the toolkit's, in English in every language.
    onError: (text) => pendingBoxes.push({ kind: "error", text }),
  }).then((m) => {
    module = m;
    layout = JSON.parse(m.ccall("vibrosel_layout", "string", ["string"], [separator]));
    $("Loading").hidden = true;
    start();
    performance.mark("suite-first-screen");
    document.documentElement.dataset.ready = "true";
  });
})();
