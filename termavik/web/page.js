// termavik in the page. The main window is built from the shell's tables
// (termavik_shell): the menu bar, the toolbar with the pictures of its strip
// and the status bar with the commands' prompts; the commands that mean
// something in a browser work, the others are shown disabled with a prompt
// that says why. The input dialog "Исходные данные" opens first, laid out
// from template 130 for the page's dialog font by the same conversion of
// dialog units the desktop uses (termavik_templates); each control stands
// inside the group box whose frame holds it, so that its group names it, and
// below 640 pixels the same controls flow into one column (termavik.css).
// Tab walks them in the template's order, which is the desktop's. "Расчет"
// reads the fields in the exchange table's order with the same rules and
// messages (termavik_accept). Accepted, the view shows the nine lines of the
// core where the desktop draws them, a screen reader hears them, and the
// figures are remembered in the browser and carried in the address
// ("#b=0.2&Lx=0.2&..."), from which the next visit, or a link, loads them;
// refused ("Отмена", Escape, the close box), the view keeps what it showed
// (empty the first time). The dialog's texts and the lines' labels are the
// desktop's, translated from the same catalogue (termavik-catalogue.js) in
// the context the template and the lines name; the page's own texts are
// marked for its catalogue (page-catalogue.js); the window's own texts are
// English in every language, as on the desktop.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  // A text of the program's catalogue in the page's language.
  const tr = (text, context) => (context ? suiteLanguage.tr("termavik", text, context) : text);
  const kTwins = { "MS Sans Serif": "Liberation Sans" };
  let module = null;
  let units = null;  // {sampleAdvance, height} of the dialog font, measured once
  let refused = null;  // {id, message} while the message box is up
  let shell = null;  // the shell's tables

  // The module's answers: until it has started, those the build had of the
  // same module as it starts (termavik-tables.js: the shell, and the
  // templates with the default figures), so that the first screen is drawn
  // while it is still starting; then its own. `known` says whether a call
  // can be answered yet.
  const kPrepared = (window.suiteModuleTables || {}).termavik || {};
  const callKey = (name, args) => `${name}(${args.map((a) => JSON.stringify(a)).join(",")})`;
  const known = (name, ...args) => module !== null || callKey(name, args) in kPrepared;
  function answer(name, ...args) {
    if (module) return module.ccall(name, "string", args.map((a) => typeof a), args);
    return kPrepared[callKey(name, args)];
  }
  // The module's script comes last (it is the largest), so that the page's
  // own scripts and its first screen do not wait for it.
  const starting = new Promise((resolve) => {
    if (window.termavikModule) resolve();
    else document.addEventListener("DOMContentLoaded", resolve, { once: true });
  }).then(() => termavikModule({})).then((m) => {
    module = m;
  });
  // A command that needs the module, given before it has started, is done
  // once it has (once, however often it was given meanwhile).
  function whenStarted(command) {
    let waiting = false;
    return (...args) => {
      if (module) return command(...args);
      if (!waiting) {
        waiting = true;
        starting.then(() => {
          waiting = false;
          command(...args);
        });
      }
      return undefined;
    };
  }

  // ---- texts handed to the core ----
  // In pieces of at most this many UTF-16 units (at most three bytes each in
  // UTF-8), each copied onto the stack for one call: a text of any length
  // gets there whole without ever filling the stack.
  const kPiece = 8192;
  const encoder = new TextEncoder();

  function sendText(id, text) {
    module.ccall("termavik_begin_text", null, ["number"], [id]);
    for (let at = 0; at < text.length;) {
      let end = Math.min(at + kPiece, text.length);
      // A surrogate pair stays in one piece, so that it is one character.
      const last = text.charCodeAt(end - 1);
      if (end < text.length && last >= 0xd800 && last <= 0xdbff) end -= 1;
      const bytes = encoder.encode(text.slice(at, end));
      module.ccall("termavik_append_text", null, ["number", "array", "number"],
                   [id, bytes, bytes.length]);
      at = end;
    }
  }

  // ---- the dialogs, from their templates ----
  function fontOf(tpl) {
    const twin = kTwins[tpl.fontFace];
    return `${tpl.fontPointSize}pt "${tpl.fontFace}"` + (twin ? `, "${twin}"` : "");
  }

  // The dialog font's average width and height, measured as the desktop
  // measures them: the advance of the sample text, and ascent plus descent.
  async function measure(tpl) {
    const font = fontOf(tpl);
    await document.fonts.load(font);
    const context = document.createElement("canvas").getContext("2d");
    context.font = font;
    const sample = answer("termavik_width_sample");
    const m = context.measureText(sample);
    return {
      sampleAdvance: Math.round(m.width),
      height: Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent),
    };
  }

  function templates() {
    return JSON.parse(answer("termavik_templates", units.sampleAdvance, units.height));
  }

  // A control's place, relative to the group box that holds it, if any.
  function place(element, c, origin) {
    element.style.setProperty("--x", `${c.x - origin.x}px`);
    element.style.setProperty("--y", `${c.y - origin.y}px`);
    element.style.setProperty("--w", `${c.width}px`);
    element.style.setProperty("--h", `${c.height}px`);
  }

  // One control of a template, its texts in the page's language.
  function control(c, labelled, prefix, context) {
    const text = tr(c.text, context);
    let element;
    switch (c.kind) {
      case "default":
      case "button":
        element = document.createElement("button");
        element.type = c.kind === "default" ? "submit" : "button";
        element.className = c.kind;
        element.textContent = text;
        break;
      case "radio": {
        element = document.createElement("label");
        element.className = "radio";
        const input = document.createElement("input");
        input.type = "radio";
        input.name = `group${c.radioGroup}`;
        input.value = c.radioPosition;
        input.checked = c.checked;
        input.id = `${prefix}${c.id}`;
        // The button's circle; the input itself is the pointer's target.
        const mark = document.createElement("span");
        mark.className = "mark";
        mark.setAttribute("aria-hidden", "true");
        element.append(input, mark, text);
        break;
      }
      case "group": {
        // A frame with its title around the controls that lie inside it: a
        // group whose name screen readers give each of them.
        element = document.createElement("fieldset");
        element.className = "groupbox";
        const legend = document.createElement("legend");
        legend.textContent = text;
        element.append(legend);
        break;
      }
      case "label": {
        const edit = labelled.get(c.text);
        element = document.createElement(edit ? "label" : "span");
        if (edit) element.htmlFor = `${prefix}${edit}`;
        element.className = "label";
        element.textContent = text;
        break;
      }
      case "edit":
        element = document.createElement("input");
        element.type = "text";
        element.className = "edit";
        element.spellcheck = false;
        element.value = c.value ?? "";
        if (!labelled.has(c.accessibleName) || c.accessibleName === "")
          element.setAttribute("aria-label", tr(c.accessibleName, context));
        if (!c.tabStop) element.tabIndex = -1;
        break;
      case "icon":
        element = document.createElement("img");
        element.className = "icon";
        element.src = c.text.split("/").pop();
        element.alt = "";
        break;
      default:
        element = document.createElement("span");
    }
    element.classList.add("control");
    if (c.id >= 0 && c.kind !== "radio") element.id = `${prefix}${c.id}`;
    return element;
  }

  const inside = (c, g) =>
    c.x >= g.x && c.y >= g.y && c.x + c.width <= g.x + g.width && c.y + c.height <= g.y + g.height;

  function union(rects) {
    const x = Math.min(...rects.map((r) => r.x));
    const y = Math.min(...rects.map((r) => r.y));
    return {
      x, y,
      width: Math.max(...rects.map((r) => r.x + r.width)) - x,
      height: Math.max(...rects.map((r) => r.y + r.height)) - y,
    };
  }

  // A radio button's pointer target is its row of the template, widened
  // where the rows leave room to at least kTarget pixels high (the template
  // sets the rows of a group 18 pixels apart): the rows split the room
  // between them half-way, the first and the last reach further out.
  const kTarget = 24;
  function radioTargets(items) {
    const groups = new Map();
    for (const item of items) {
      if (item.c.kind !== "radio") continue;
      if (!groups.has(item.c.radioGroup)) groups.set(item.c.radioGroup, []);
      groups.get(item.c.radioGroup).push(item);
    }
    for (const rows of groups.values()) {
      rows.sort((a, b) => a.c.y - b.c.y);
      const cuts = rows.slice(1).map((r, k) => Math.round((rows[k].c.y + rows[k].c.height + r.c.y) / 2));
      rows.forEach(({ c, element }, k) => {
        const top = k > 0 ? cuts[k - 1] : Math.min(c.y, (k < cuts.length ? cuts[k] : c.y + c.height) - kTarget);
        const bottom = k < cuts.length ? cuts[k] : Math.max(c.y + c.height, (k > 0 ? cuts[k - 1] : c.y) + kTarget);
        const input = element.querySelector("input");
        input.style.setProperty("--hit-top", `${top - c.y}px`);
        input.style.setProperty("--hit-height", `${bottom - top}px`);
      });
    }
  }

  // Units in the order one reads the dialog: rows from the top (a unit that
  // starts above the bottom of the row so far belongs to it), each from the
  // left.
  function readingOrder(list) {
    const rows = [];
    for (const unit of [...list].sort((a, b) => a.rect.y - b.rect.y || a.rect.x - b.rect.x)) {
      const row = rows[rows.length - 1];
      if (row && unit.rect.y < row.bottom) {
        row.units.push(unit);
        row.bottom = Math.max(row.bottom, unit.rect.y + unit.rect.height);
      } else {
        rows.push({ units: [unit], bottom: unit.rect.y + unit.rect.height });
      }
    }
    return rows.flatMap((row) => row.units.sort((a, b) => a.rect.x - b.rect.x || a.rect.y - b.rect.y));
  }

  // Control ids are the template's, after a prefix per dialog: "c" for the
  // input dialog, "a" for the About box. In the page each label stands
  // before the box it names and each control inside its group box, all in
  // reading order, the push buttons last; wide, each is placed where the
  // template puts it; the Tab key keeps the template's order.
  function build(tpl, client, dialog, prefix) {
    client.replaceChildren();
    client.style.setProperty("--client-width", `${tpl.size.width}px`);
    client.style.setProperty("--client-height", `${tpl.size.height}px`);
    client.style.setProperty("--dialog-font", fontOf(tpl));
    $(`${dialog.id}Caption`).textContent = tr(tpl.caption, tpl.context);
    // A label names the edit box that carries its text as its name.
    const labelled = new Map();
    for (const c of tpl.controls)
      if (c.kind === "edit" && c.accessibleName) labelled.set(c.accessibleName, c.id);
    const items = tpl.controls.map((c) => ({ c, element: control(c, labelled, prefix, tpl.context) }));
    const edits = new Map(items.filter((i) => i.c.kind === "edit").map((i) => [i.c.id, i]));
    const groups = items.filter((i) => i.c.kind === "group");
    const held = new Map([[null, []], ...groups.map((g) => [g, []])]);  // units by their group box
    const paired = new Set();
    for (const item of items) {
      const edit = item.c.kind === "label" ? edits.get(labelled.get(item.c.text)) : undefined;
      if (edit) {
        item.partner = edit;
        paired.add(edit);
      }
    }
    for (const item of items) {
      if (paired.has(item)) continue;
      const members = item.partner ? [item, item.partner] : [item];
      const holder = groups.find((g) => g !== item && members.every((m) => inside(m.c, g.c))) ?? null;
      for (const m of members) place(m.element, m.c, holder ? holder.c : { x: 0, y: 0 });
      held.get(holder).push({ rect: union(members.map((m) => m.c)), members, item });
    }
    radioTargets(items);
    const elementsOf = (list) => readingOrder(list).flatMap((u) => u.members.map((m) => m.element));
    for (const g of groups) g.element.append(...elementsOf(held.get(g)));
    const pushButton = (u) => u.item.c.kind === "default" || u.item.c.kind === "button";
    const top = held.get(null);
    client.append(...elementsOf(top.filter((u) => !pushButton(u))),
                  ...top.filter(pushButton).map((u) => u.item.element));
    dialog.tabOrder = items
      .map((i) => (i.c.kind === "radio" ? i.element.querySelector("input") : i.element))
      .filter((e) => e.matches("button, input"));
  }

  // ---- the input dialog ----
  let opener = null;  // what had the focus before the dialog opened

  function openSourceData() {
    const tpl = templates().sourceData;
    const dialog = $("SourceData");
    if (!dialog.open) opener = document.activeElement;
    build(tpl, $("SourceDataClient"), dialog, "c");
    if (!dialog.open) dialog.showModal();
    // The first tab stop, "Расчет", takes the focus: Enter accepts at once.
    // In one column it stands last; the dialog still shows its top first.
    const first = tpl.controls.find((c) => c.tabStop && c.id >= 0);
    $(`c${first.id}`).focus({ preventScroll: true });
    dialog.scrollTop = 0;
  }

  // "Расчет" given before the module has started is done once it has, if
  // the dialog is still open then.
  const acceptOpen = whenStarted(() => {
    if ($("SourceData").open) accept();
  });

  function accept() {
    if (!module) return acceptOpen();
    const client = $("SourceDataClient");
    for (const edit of client.querySelectorAll("input.edit")) sendText(Number(edit.id.slice(1)), edit.value);
    const groups = new Set([...client.querySelectorAll("input[type=radio]")].map((r) => r.name));
    for (const name of groups) {
      const checked = client.querySelector(`input[name="${name}"]:checked`);
      module.ccall("termavik_set_radio", null, ["number", "number"],
                   [Number(name.slice(5)), checked ? Number(checked.value) : -1]);
    }
    const answer = JSON.parse(module.ccall("termavik_accept", "string", [], []));
    if (!answer.accepted) {
      refused = answer;
      $("BoxText").textContent = answer.message;
      $("Box").showModal();
      $("BoxOk").focus();
      return;
    }
    $("SourceData").close("accepted");
    draw(answer.lines, answer.labelContext);
    keep(currentFigures());
    $("View").focus();
  }

  // "Отмена": the first time the view stays empty, as on the desktop; later
  // it keeps the results last accepted.
  function refuse() {
    if ($("SourceData").open) $("SourceData").close("refused");
    if ($("View").dataset.state !== "accepted") draw([]);
    const back = opener && opener.isConnected && opener !== document.body ? opener : $("View");
    back.focus();
  }

  // The view: each line a text run with its top-left corner at its point, its
  // label in the page's language and its figure as the core wrote it; the
  // lines are said once to a screen reader.
  function draw(lines, labelContext) {
    const view = $("View");
    const texts = lines.map((line) => tr(line.label, labelContext) + line.text.slice(line.label.length));
    view.replaceChildren();
    lines.forEach((line, k) => {
      const run = document.createElement("div");
      run.className = "line";
      run.style.left = `${line.x}px`;
      run.style.top = `${line.y}px`;
      run.textContent = texts[k];
      view.append(run);
    });
    view.dataset.state = lines.length ? "accepted" : "refused";
    // Emptied first, filled a frame later, so that the same lines again are
    // said again.
    const announce = $("Announce");
    announce.replaceChildren();
    if (texts.length) {
      requestAnimationFrame(() => {
        announce.replaceChildren(...texts.map((text) => {
          const line = document.createElement("div");
          line.textContent = text;
          return line;
        }));
      });
    }
    // What is below the view (figures.js) follows it.
    document.dispatchEvent(new CustomEvent("termavik-drawn",
                                           { detail: { module, accepted: lines.length > 0 } }));
  }

  $("SourceDataClient").addEventListener("submit", (event) => {
    event.preventDefault();
    accept();
  });
  $("SourceDataClient").addEventListener("click", (event) => {
    if (event.target.id === "c2") refuse();
  });
  $("SourceDataClose").addEventListener("click", refuse);
  // Escape: the dialog's own cancel.
  $("SourceData").addEventListener("cancel", (event) => {
    event.preventDefault();
    refuse();
  });

  // After the message, the refused field has the focus with its whole text
  // selected, and the dialog stays open. OK does it at once, after the
  // browser has put the focus back where it was; Escape through the close.
  function focusRefused() {
    if (!refused) return;
    const edit = $(`c${refused.id}`);
    refused = null;
    if (edit) {
      edit.focus();
      edit.select();
    }
  }
  $("BoxOk").addEventListener("click", (event) => {
    event.preventDefault();
    $("Box").close();
    focusRefused();
  });
  $("Box").addEventListener("close", focusRefused);

  // Tab and Shift+Tab go round inside a modal dialog in the template's
  // order, as on the desktop, instead of leaving it for the browser's own
  // controls. A radio group is one stop: its checked button, or its first
  // while none is checked.
  function tabStops(dialog) {
    return (dialog.tabOrder || [...dialog.querySelectorAll("button, input")]).filter((e) => {
      if (e.tabIndex < 0 || e.disabled || e.offsetParent === null) return false;
      if (e.type !== "radio") return true;
      const group = [...dialog.querySelectorAll("input[type=radio]")].filter((r) => r.name === e.name);
      return e.checked || (!group.some((r) => r.checked) && group[0] === e);
    });
  }
  for (const dialog of document.querySelectorAll("dialog")) {
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
      const stops = tabStops(dialog);
      if (stops.length === 0) return;
      const active = document.activeElement;
      let at = stops.indexOf(active);
      if (at < 0 && active.type === "radio") at = stops.findIndex((s) => s.name === active.name);
      const step = event.shiftKey ? -1 : 1;
      const next = at < 0 ? (event.shiftKey ? stops.length - 1 : 0) : (at + step + stops.length) % stops.length;
      stops[next].focus();
      event.preventDefault();
    });
  }

  // ---- the figures kept and shared ----
  // The figures the dialog loads, as the text of an address's fragment:
  // each field by its name in the exchange order, as loading writes it.
  function currentFigures() {
    const all = templates();
    const values = new Map();
    for (const c of all.sourceData.controls) {
      if (c.kind === "edit") values.set(c.id, c.value);
      if (c.kind === "radio" && c.checked) values.set(c.radioGroup, String(c.radioPosition));
    }
    const params = new URLSearchParams();
    for (const field of all.fields) if (values.has(field.id)) params.append(field.name, values.get(field.id));
    return params.toString();
  }

  const kStorageKey = "termavik-inputs";
  function stored() {
    try {
      return window.localStorage.getItem(kStorageKey);
    } catch (e) {
      return null;  // storage refused (a private window, a file:// policy)
    }
  }
  function store(figures) {
    try {
      if (figures) window.localStorage.setItem(kStorageKey, figures);
      else window.localStorage.removeItem(kStorageKey);
    } catch (e) {
      // Not remembered; the address still carries them.
    }
  }

  // The address shows the figures the dialog loads, so that it can be
  // passed on; the language switch keeps them.
  function showInAddress(figures) {
    const url = new URL(window.location.href);
    url.hash = figures ? `#${figures}` : "";
    try {
      window.history.replaceState(window.history.state, "", url.href);
    } catch (e) {
      return;  // an address that may not change (some file:// settings)
    }
    for (const link of document.querySelectorAll(".suite-language a")) link.hash = url.hash;
  }

  function keep(figures) {
    store(figures);
    showInAddress(figures);
  }

  function notice(text) {
    $("Notice").textContent = text;
  }

  // Texts from outside shown in a message: letters, digits, punctuation and
  // symbols only (no control or direction marks), each cut short, at most
  // five of them.
  function quoted(parts) {
    const shown = parts.slice(0, 5).map((part) => {
      const clean = Array.from(part.replace(/[^\p{L}\p{N}\p{P}\p{S} ]/gu, "\uFFFD"));
      const text = clean.length > 24 ? `${clean.slice(0, 24).join("")}…` : clean.join("");
      return suiteLanguage.tr("termavik-page", "«%1»").replace("%1", () => text);
    });
    if (parts.length > 5) shown.push("…");
    return shown.join(", ");
  }

  // Loads figures from the text of an address's fragment (or the same text
  // kept in the browser) onto the defaults: a field whose text reads by its
  // rules goes into the dialog; a field given badly or twice, and anything
  // that names no field, fills nothing and is named in the notice. Nothing
  // of the text is ever run or put into the page as markup.
  function loadFigures(text, fromAddress) {
    module.ccall("termavik_defaults", null, [], []);
    const fields = templates().fields;
    const ids = new Map(fields.map((f) => [f.name, f.id]));
    const given = new Map();
    const twice = new Set();
    const unknown = [];
    for (const [name, value] of new URLSearchParams(text)) {
      if (!ids.has(name)) unknown.push(name || "=");
      else if (given.has(name)) twice.add(name);
      else given.set(name, value);
    }
    for (const [name, value] of given) if (!twice.has(name)) sendText(ids.get(name), value);
    const { refused: unread } = JSON.parse(module.ccall("termavik_restore", "string", [], []));
    const bad = fields.filter((f) => unread.includes(f.id) || twice.has(f.name)).map((f) => f.name);
    const said = [];
    if (bad.length) {
      const sentence = fromAddress
        ? suiteLanguage.tr("termavik-page", "Из адреса не прочитаны, оставлены по умолчанию: %1.")
        : suiteLanguage.tr("termavik-page", "Из сохраненных цифр не прочитаны, оставлены по умолчанию: %1.");
      said.push(sentence.replace("%1", () => bad.join(", ")));
    }
    if (unknown.length) {
      said.push(suiteLanguage.tr("termavik-page", "В адресе есть то, чего страница не знает: %1.")
        .replace("%1", () => quoted(unknown)));
    }
    notice(said.join(" "));
  }

  // A link typed or changed in the address bar loads at once.
  window.addEventListener("hashchange", () => {
    const text = window.location.hash.slice(1);
    if (!document.documentElement.dataset.ready || !text) return;
    loadFigures(text, true);
    if ($("SourceData").open || !document.querySelector("dialog[open]")) openSourceData();
  });

  $("CopyLinkButton").addEventListener("click", async () => {
    showInAddress(currentFigures());
    const link = window.location.href;
    $("LinkField").value = link;
    try {
      await navigator.clipboard.writeText(link);
      $("LinkBox").hidden = true;
      notice(suiteLanguage.tr("termavik-page", "Ссылка скопирована."));
    } catch (e) {
      // No clipboard here (file://, a refusal): the link to copy by hand.
      $("LinkBox").hidden = false;
      $("LinkField").focus();
      $("LinkField").select();
      notice(suiteLanguage.tr("termavik-page", "Скопировать ссылку не удалось: она в поле выше."));
    }
  });

  $("DefaultsButton").addEventListener("click", whenStarted(() => {
    module.ccall("termavik_defaults", null, [], []);
    keep("");
    $("LinkBox").hidden = true;
    notice(suiteLanguage.tr("termavik-page", "Цифры по умолчанию восстановлены."));
    openSourceData();
  }));

  // ---- the main window ----
  // The library's standard command ids (termavik/rules/commandids.h).
  const kFileNew = 57600;
  const kFileOpen = 57601;
  const kFileSave = 57603;
  const kFileSaveAs = 57604;
  const kFilePrintSetup = 57606;
  const kFilePrint = 57607;
  const kFilePrintPreview = 57609;
  const kEditCopy = 57634;
  const kEditCut = 57635;
  const kEditPaste = 57637;
  const kEditUndo = 57643;
  const kAppAbout = 57664;
  const kAppExit = 57665;
  const kToolBar = 59392;
  const kStatusBar = 59393;
  const kAgain = "again";  // the page's own: the input dialog once more

  // Why a command does nothing here (the element that says it).
  const kWhyNot = new Map([
    [kFileNew, "WhyNoFiles"], [kFileOpen, "WhyNoFiles"], [kFileSave, "WhyNoFiles"],
    [kFileSaveAs, "WhyNoFiles"], [kFilePrintSetup, "WhyNoPrintSetup"], [kAppExit, "WhyNoExit"],
    [kEditUndo, "WhyNoEdit"], [kEditCut, "WhyNoEdit"], [kEditCopy, "WhyNoEdit"], [kEditPaste, "WhyNoEdit"],
  ]);
  const kWorking = new Set([kFilePrint, kFilePrintPreview, kAppAbout, kToolBar, kStatusBar, kAgain]);
  const kBars = new Map([[kToolBar, "ToolBar"], [kStatusBar, "StatusBar"]]);

  const commandOf = (element) => {
    const text = element.dataset.command;
    return /^\d+$/.test(text) ? Number(text) : text;
  };

  function run(command) {
    if (command === kFilePrint || command === kFilePrintPreview) window.print();  // its preview is the browser's
    else if (command === kAppAbout) openAbout();
    else if (command === kAgain) openSourceData();
    else if (kBars.has(command)) toggleBar(command);
  }

  function toggleBar(command) {
    const bar = $(kBars.get(command));
    if (bar.contains(document.activeElement)) $("View").focus();
    bar.hidden = !bar.hidden;
    for (const item of document.querySelectorAll(`#MenuBar [data-command="${command}"]`))
      item.setAttribute("aria-checked", String(!bar.hidden));
  }

  // The status bar's message pane: the prompt of the command pointed at or
  // focused, with why it does nothing here; "Ready" otherwise.
  function promptOf(command) {
    if (command === kAgain) return $("AgainPrompt").textContent;
    const prompt = (shell.commands[command] || {}).prompt || "";
    const why = kWhyNot.get(command);
    return why ? `${prompt} — ${$(why).textContent}` : prompt;
  }
  function showPrompt(command) {
    $("StatusMessage").textContent = command === null ? shell.idle : promptOf(command);
  }
  const frame = $("Frame");
  frame.addEventListener("pointerover", (event) => {
    const target = event.target.closest("[data-command]");
    if (target) showPrompt(commandOf(target));
  });
  frame.addEventListener("pointerout", (event) => {
    if (!event.target.closest("[data-command]")) return;
    const focused = document.activeElement.closest && document.activeElement.closest("[data-command]");
    showPrompt(focused ? commandOf(focused) : null);
  });
  frame.addEventListener("focusin", (event) => {
    const target = event.target.closest("[data-command]");
    showPrompt(target ? commandOf(target) : null);
  });
  frame.addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !frame.contains(event.relatedTarget)) showPrompt(null);
  });

  // CAP, NUM and SCRL show the lock keys as key events report them.
  function showLocks(event) {
    if (!shell || !event.getModifierState) return;
    ["CapsLock", "NumLock", "ScrollLock"].forEach((key, k) => {
      $(["CapsPane", "NumPane", "ScrollPane"][k]).textContent =
        event.getModifierState(key) ? shell.indicators[k] : "";
    });
  }
  document.addEventListener("keydown", showLocks, true);
  document.addEventListener("keyup", showLocks, true);

  // "&New\tCtrl+N": the text with its mnemonic letter underlined, the letter,
  // and the key shown at the right.
  function menuText(source) {
    const [label, key = ""] = source.split("\t");
    const nodes = [];
    let plain = "";
    let mnemonic = "";
    for (let i = 0; i < label.length; ++i) {
      if (label[i] === "&" && i + 1 < label.length) {
        ++i;
        if (label[i] !== "&" && !mnemonic) {
          if (plain) nodes.push(plain);
          plain = "";
          mnemonic = label[i].toLowerCase();
          const letter = document.createElement("span");
          letter.className = "mnemonic";
          letter.textContent = label[i];
          nodes.push(letter);
          continue;
        }
      }
      plain += label[i];
    }
    if (plain) nodes.push(plain);
    return { nodes, mnemonic, key };
  }

  // ---- the menu bar ----
  const menus = [];  // {title, popup, mnemonic}
  let openIndex = null;
  let beforeMenus = null;  // what had the focus before the menu bar took it

  function menuItem(def) {
    if (def.id === 0) {
      const separator = document.createElement("div");
      separator.className = "separator";
      separator.setAttribute("role", "separator");
      return separator;
    }
    const item = document.createElement("div");
    item.className = "item";
    item.tabIndex = -1;
    item.dataset.command = def.id;
    item.setAttribute("role", kBars.has(def.id) ? "menuitemcheckbox" : "menuitem");
    if (kBars.has(def.id)) item.setAttribute("aria-checked", "true");
    const { nodes, mnemonic, key } = menuText(def.text);
    const text = document.createElement("span");
    text.append(...nodes);
    item.append(text);
    item.dataset.mnemonic = mnemonic;
    if (key) {
      const shown = document.createElement("span");
      shown.className = "key";
      shown.setAttribute("aria-hidden", "true");
      shown.textContent = key;
      item.append(shown);
    }
    // The browser's own Ctrl+P prints the page, as the desktop's key does.
    if (def.id === kFilePrint) item.setAttribute("aria-keyshortcuts", "Control+P");
    if (!kWorking.has(def.id)) {
      item.setAttribute("aria-disabled", "true");
      if (kWhyNot.has(def.id)) item.setAttribute("aria-describedby", kWhyNot.get(def.id));
    }
    return item;
  }

  function buildMenuBar() {
    const bar = $("MenuBar");
    bar.replaceChildren();
    shell.menu.forEach((def, index) => {
      const holder = document.createElement("div");
      holder.className = "menu-top";
      holder.setAttribute("role", "none");
      const title = document.createElement("div");
      const { nodes, mnemonic } = menuText(def.text);
      title.append(...nodes);
      title.className = "menu-title";
      title.id = `Menu${index}`;
      title.tabIndex = index === 0 ? 0 : -1;
      title.setAttribute("role", "menuitem");
      title.setAttribute("aria-haspopup", "menu");
      title.setAttribute("aria-expanded", "false");
      const popup = document.createElement("div");
      popup.className = "popup";
      popup.setAttribute("role", "menu");
      popup.setAttribute("aria-labelledby", title.id);
      popup.hidden = true;
      const defs = [...def.items];
      // The page's own command, in the Edit menu.
      if (defs.some((d) => d.id === kEditUndo)) defs.push({ id: 0 }, { id: kAgain });
      for (const d of defs) {
        if (d.id !== kAgain) {
          popup.append(menuItem(d));
          continue;
        }
        const item = menuItem({ id: kAgain, text: `${tr("Исходные данные", "CSourceDataDlg")}…` });
        item.id = "AgainItem";
        popup.append(item);
      }
      holder.append(title, popup);
      bar.append(holder);
      menus.push({ title, popup, mnemonic });
      wireMenu(index);
    });
  }

  const itemsOf = (index) => [...menus[index].popup.querySelectorAll(".item")];
  const wrap = (index) => (index + menus.length) % menus.length;

  function focusTitle(index) {
    menus.forEach((m, k) => { m.title.tabIndex = k === index ? 0 : -1; });
    menus[index].title.focus();
  }

  function openMenu(index, focus) {
    if (openIndex !== null && openIndex !== index) closeMenu();
    const { title, popup } = menus[index];
    popup.hidden = false;
    popup.style.left = "";
    title.setAttribute("aria-expanded", "true");
    openIndex = index;
    // A menu near the right edge opens leftwards, inside the window.
    const right = popup.getBoundingClientRect().right;
    const room = document.documentElement.clientWidth - 2;
    if (right > room) popup.style.left = `${room - right}px`;
    focusTitle(index);
    const items = itemsOf(index);
    if (focus === "first") items[0].focus();
    if (focus === "last") items[items.length - 1].focus();
  }

  function closeMenu() {
    if (openIndex === null) return;
    const { title, popup } = menus[openIndex];
    popup.hidden = true;
    title.setAttribute("aria-expanded", "false");
    openIndex = null;
  }

  // Back to what had the focus before the menus, or to the view.
  function leaveMenus() {
    closeMenu();
    const back = beforeMenus && beforeMenus.isConnected && beforeMenus.offsetParent !== null ? beforeMenus : $("View");
    back.focus();
  }

  function activate(item) {
    if (item.getAttribute("aria-disabled") === "true") return;
    leaveMenus();
    run(commandOf(item));
  }

  function wireMenu(index) {
    const { title, popup } = menus[index];
    title.addEventListener("click", () => {
      if (openIndex === index) closeMenu();
      else openMenu(index, null);
    });
    title.addEventListener("pointerenter", () => {
      if (openIndex !== null && openIndex !== index) openMenu(index, null);
    });
    title.addEventListener("keydown", (event) => {
      const byLetter = menus.findIndex((m) => m.mnemonic === event.key.toLowerCase());
      if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        const to = wrap(index + (event.key === "ArrowRight" ? 1 : -1));
        if (openIndex !== null) openMenu(to, "first");
        else focusTitle(to);
      } else if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
        openMenu(index, "first");
      } else if (event.key === "ArrowUp") {
        openMenu(index, "last");
      } else if (event.key === "Home" || event.key === "End") {
        focusTitle(event.key === "Home" ? 0 : menus.length - 1);
      } else if (event.key === "Escape") {
        if (openIndex !== null) closeMenu();
        else leaveMenus();
      } else if (byLetter >= 0 && !event.altKey && !event.ctrlKey && !event.metaKey) {
        openMenu(byLetter, "first");
      } else {
        return;
      }
      event.preventDefault();
    });
    popup.addEventListener("keydown", (event) => {
      const items = itemsOf(index);
      const at = items.indexOf(document.activeElement);
      const letter = items.filter((i) => i.dataset.mnemonic && i.dataset.mnemonic === event.key.toLowerCase());
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        items[(at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
      } else if (event.key === "Home" || event.key === "End") {
        items[event.key === "Home" ? 0 : items.length - 1].focus();
      } else if (event.key === "Enter" || event.key === " ") {
        if (at >= 0) activate(items[at]);
      } else if (event.key === "Escape") {
        closeMenu();
        focusTitle(index);
      } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        openMenu(wrap(index + (event.key === "ArrowRight" ? 1 : -1)), "first");
      } else if (event.key === "Tab") {
        closeMenu();
        focusTitle(index);
        return;  // and on from the menu bar
      } else if (letter.length && !event.altKey && !event.ctrlKey && !event.metaKey) {
        letter[0].focus();
        if (letter.length === 1) activate(letter[0]);
      } else {
        return;
      }
      event.preventDefault();
    });
    popup.addEventListener("click", (event) => {
      const item = event.target.closest(".item");
      if (item) activate(item);
    });
    popup.addEventListener("pointerover", (event) => {
      const item = event.target.closest(".item");
      if (item && document.activeElement !== item) item.focus({ preventScroll: true });
    });
  }

  const menuBar = $("MenuBar");
  menuBar.addEventListener("focusin", (event) => {
    if (!event.relatedTarget || !menuBar.contains(event.relatedTarget)) beforeMenus = event.relatedTarget;
  });
  menuBar.addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !menuBar.contains(event.relatedTarget)) closeMenu();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menuBar.contains(event.target)) closeMenu();
  });
  // F10 takes the focus to the menu bar, Alt with a menu's letter opens it,
  // as in the desktop's window; not while a dialog is up.
  document.addEventListener("keydown", (event) => {
    if (!shell || document.querySelector("dialog[open]") || event.ctrlKey || event.metaKey) return;
    if (event.key === "F10" && !event.altKey && !event.shiftKey) {
      if (menuBar.contains(document.activeElement)) {
        leaveMenus();  // F10 again: back where the focus was
      } else {
        beforeMenus = document.activeElement;
        focusTitle(0);
      }
    } else if (event.altKey && !event.shiftKey) {
      const index = menus.findIndex((m) => m.mnemonic === event.key.toLowerCase());
      if (index < 0) return;
      if (!menuBar.contains(document.activeElement)) beforeMenus = document.activeElement;
      openMenu(index, "first");
    } else {
      return;
    }
    event.preventDefault();
  });

  // ---- the toolbar ----
  // The strip's pixels (premultiplied ARGB words) as a picture.
  function stripImage(def) {
    const image = new ImageData(def.stripWidth, def.stripHeight);
    def.pixels.forEach((word, k) => {
      const a = word >>> 24;
      const un = (c) => (a === 0 ? 0 : Math.min(255, Math.round((c * 255) / a)));
      image.data.set([un((word >>> 16) & 255), un((word >>> 8) & 255), un(word & 255), a], 4 * k);
    });
    return image;
  }

  function buildToolBar() {
    const def = shell.toolbar;
    const bar = $("ToolBar");
    const gripper = document.createElement("span");
    gripper.className = "gripper";
    gripper.setAttribute("aria-hidden", "true");
    bar.replaceChildren(gripper);
    const strip = stripImage(def);
    let picture = 0;
    for (const id of def.buttons) {
      if (id === 0) {
        const separator = document.createElement("span");
        separator.className = "separator";
        separator.setAttribute("aria-hidden", "true");
        bar.append(separator);
        continue;
      }
      const button = document.createElement("button");
      button.type = "button";
      button.className = "tool";
      button.dataset.command = id;
      const tip = shell.commands[id].tip;
      button.setAttribute("aria-label", tip);
      button.title = tip;
      button.tabIndex = picture === 0 ? 0 : -1;
      if (id === kFilePrint) button.id = "PrintButton";
      if (id === kAppAbout) button.id = "AboutButton";
      if (!kWorking.has(id)) {
        button.setAttribute("aria-disabled", "true");
        if (kWhyNot.has(id)) button.setAttribute("aria-describedby", kWhyNot.get(id));
      }
      const canvas = document.createElement("canvas");
      canvas.width = def.imageWidth;
      canvas.height = def.imageHeight;
      canvas.setAttribute("aria-hidden", "true");
      canvas.getContext("2d").putImageData(strip, -picture * def.imageWidth, 0,
                                           picture * def.imageWidth, 0, def.imageWidth, def.imageHeight);
      button.append(canvas);
      bar.append(button);
      ++picture;
    }
  }

  const toolBar = $("ToolBar");
  toolBar.addEventListener("click", (event) => {
    const button = event.target.closest(".tool");
    if (button && button.getAttribute("aria-disabled") !== "true") run(commandOf(button));
  });
  // One stop for Tab; the arrows go from button to button.
  toolBar.addEventListener("keydown", (event) => {
    const tools = [...toolBar.querySelectorAll(".tool")];
    const at = tools.indexOf(document.activeElement);
    if (at < 0) return;
    let to;
    if (event.key === "ArrowRight") to = (at + 1) % tools.length;
    else if (event.key === "ArrowLeft") to = (at + tools.length - 1) % tools.length;
    else if (event.key === "Home") to = 0;
    else if (event.key === "End") to = tools.length - 1;
    else return;
    tools.forEach((t, k) => { t.tabIndex = k === to ? 0 : -1; });
    tools[to].focus();
    event.preventDefault();
  });
  toolBar.addEventListener("focusin", (event) => {
    const tools = [...toolBar.querySelectorAll(".tool")];
    if (tools.includes(event.target)) tools.forEach((t) => { t.tabIndex = t === event.target ? 0 : -1; });
  });

  // ---- the About box and the page's own commands ----
  function openAbout() {
    const dialog = $("About");
    build(templates().about, $("AboutClient"), dialog, "a");
    dialog.showModal();
    $("a1").focus();
  }
  $("AboutClose").addEventListener("click", () => $("About").close());

  // The command that opens the dialog is named after the dialog's caption.
  $("AgainButton").textContent = `${tr("Исходные данные", "CSourceDataDlg")}…`;
  $("AgainButton").addEventListener("click", openSourceData);

  // The first screen: the main window with the input dialog, its figures
  // those of a link, else those last accepted in this browser (read by the
  // module), else the defaults (in the templates); drawn from the build's
  // answers where it has them, the page ready once the module has started.
  (async () => {
    const fromAddress = window.location.hash.slice(1);
    const kept = fromAddress ? null : stored();
    if (fromAddress || kept || !known("termavik_templates", 0, 0) || !known("termavik_width_sample"))
      await starting;
    units = { sampleAdvance: 0, height: 0 };  // the font's name needs no measure
    units = await measure(templates().sourceData);
    if (!known("termavik_templates", units.sampleAdvance, units.height) || !known("termavik_shell"))
      await starting;
    shell = JSON.parse(answer("termavik_shell"));
    buildMenuBar();
    buildToolBar();
    showPrompt(null);
    $("Loading").hidden = true;
    if (fromAddress) loadFigures(fromAddress, true);
    else if (kept) loadFigures(kept, false);
    openSourceData();
    performance.mark("suite-first-screen");
    await starting;
    document.documentElement.dataset.ready = "true";
  })();
})();
