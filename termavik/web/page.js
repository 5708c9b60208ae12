// termavik in the page. The input dialog "Исходные данные" opens first, laid
// out from template 130 for the page's dialog font by the same conversion of
// dialog units the desktop uses (termavik_templates); "Расчет" reads the
// fields in the exchange table's order with the same rules and messages
// (termavik_accept). Accepted, the view shows the nine lines of the core
// where the desktop draws them; refused ("Отмена", Escape, the close box),
// the view stays empty. The dialog's texts and the lines' labels are the
// desktop's, translated from the same catalogue (termavik-catalogue.js) in
// the context the template and the lines name; the page's own texts are
// marked in index.html for its catalogue (page-catalogue.js).
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  // A text of the program's catalogue in the page's language.
  const tr = (text, context) => (context ? suiteLanguage.tr("termavik", text, context) : text);
  const kTwins = { "MS Sans Serif": "Liberation Sans" };
  let module = null;
  let units = null;  // {sampleAdvance, height} of the dialog font, measured once
  let refused = null;  // {id, message} while the message box is up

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
    const sample = module.ccall("termavik_width_sample", "string", [], []);
    const m = context.measureText(sample);
    return {
      sampleAdvance: Math.round(m.width),
      height: Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent),
    };
  }

  function templates() {
    return JSON.parse(module.ccall("termavik_templates", "string", ["number", "number"],
                                   [units.sampleAdvance, units.height]));
  }

  function place(element, c) {
    element.style.left = `${c.x}px`;
    element.style.top = `${c.y}px`;
    element.style.width = `${c.width}px`;
    element.style.height = `${c.height}px`;
  }

  // One control of a template, in template order, which is the tab order;
  // its texts in the page's language.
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
        element.append(input, text);
        break;
      }
      case "group": {
        // A frame drawn around controls made before it: clicks go through.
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
        element.src = c.text.split("/").pop();
        element.alt = "";
        break;
      default:
        element = document.createElement("span");
    }
    if (c.id >= 0 && c.kind !== "radio") element.id = `${prefix}${c.id}`;
    place(element, c);
    return element;
  }

  // Control ids are the template's, after a prefix per dialog: "c" for the
  // input dialog, "a" for the About box.
  function build(tpl, client, dialog, prefix) {
    client.replaceChildren();
    client.style.width = `${tpl.size.width}px`;
    client.style.height = `${tpl.size.height}px`;
    client.style.font = fontOf(tpl);
    $(`${dialog.id}Caption`).textContent = tr(tpl.caption, tpl.context);
    // A label names the edit box that carries its text as its name.
    const labelled = new Map();
    for (const c of tpl.controls)
      if (c.kind === "edit" && c.accessibleName) labelled.set(c.accessibleName, c.id);
    for (const c of tpl.controls) client.append(control(c, labelled, prefix, tpl.context));
  }

  // ---- the input dialog ----
  function openSourceData() {
    const tpl = templates().sourceData;
    const dialog = $("SourceData");
    build(tpl, $("SourceDataClient"), dialog, "c");
    dialog.showModal();
    // The first tab stop, "Расчет", takes the focus: Enter accepts at once.
    const first = tpl.controls.find((c) => c.tabStop && c.id >= 0);
    $(`c${first.id}`).focus();
  }

  function accept() {
    const client = $("SourceDataClient");
    for (const edit of client.querySelectorAll("input.edit"))
      module.ccall("termavik_set_text", null, ["number", "string"], [Number(edit.id.slice(1)), edit.value]);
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
  }

  function refuse() {
    if ($("SourceData").open) $("SourceData").close("refused");
    draw([]);
  }

  // The view: each line a text run with its top-left corner at its point, its
  // label in the page's language and its figure as the core wrote it.
  function draw(lines, labelContext) {
    const view = $("View");
    view.replaceChildren();
    for (const line of lines) {
      const run = document.createElement("div");
      run.className = "line";
      run.style.left = `${line.x}px`;
      run.style.top = `${line.y}px`;
      run.textContent = tr(line.label, labelContext) + line.text.slice(line.label.length);
      view.append(run);
    }
    view.dataset.state = lines.length ? "accepted" : "refused";
    // What is below the view (figures.js) follows it.
    document.dispatchEvent(new CustomEvent("termavik-drawn",
                                           { detail: { module, accepted: lines.length > 0 } }));
    $("AgainButton").focus();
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

  // Tab and Shift+Tab go round inside a modal dialog, as on the desktop,
  // instead of leaving it for the browser's own controls. A radio group is
  // one stop: its checked button.
  function tabStops(dialog) {
    return [...dialog.querySelectorAll("button, input")].filter((e) =>
      e.tabIndex >= 0 && !e.disabled && e.offsetParent !== null &&
      (e.type !== "radio" || e.checked));
  }
  for (const dialog of document.querySelectorAll("dialog")) {
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Tab") return;
      const stops = tabStops(dialog);
      if (stops.length === 0) return;
      const first = stops[0];
      const last = stops[stops.length - 1];
      if (!event.shiftKey && document.activeElement === last) first.focus();
      else if (event.shiftKey && document.activeElement === first) last.focus();
      else return;
      event.preventDefault();
    });
  }

  // ---- the bar ----
  // The command that opens the dialog is named after the dialog's caption.
  $("AgainButton").textContent = `${tr("Исходные данные", "CSourceDataDlg")}…`;
  $("PrintButton").addEventListener("click", () => window.print());
  $("AgainButton").addEventListener("click", openSourceData);
  $("AboutButton").addEventListener("click", () => {
    const dialog = $("About");
    build(templates().about, $("AboutClient"), dialog, "a");
    dialog.showModal();
    $("a1").focus();
  });
  $("AboutClose").addEventListener("click", () => $("About").close());

  termavikModule({}).then(async (m) => {
    module = m;
    units = { sampleAdvance: 0, height: 0 };  // the font's name needs no measure
    units = await measure(templates().sourceData);
    $("Loading").hidden = true;
    openSourceData();
    performance.mark("suite-first-screen");
    document.documentElement.dataset.ready = "true";
  });
})();
