// Below the window, after each "Расчет": the picture of the transmissibility
// n and the isolation efficiency Э against the frequency f for the texts it
// computed, drawn point by point by the program's own computation (the
// module's vibrosel_plot, as the desktop's --plot draws it), and a link that
// downloads those texts and their results as CSV (vibrosel_csv). The
// picture's words come from the program's catalogue (the desktop's .ts, in
// catalogue.js) in the page's language. form1.js tells this script of each
// "Расчет" with the event "vibrosel-calculated", and of each start with
// "vibrosel-started".
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const language = window.suiteLanguage;
  const tr = (catalogue, text, context) =>
    (language ? language.tr(catalogue, text, context) : text);
  let texts = null;  // the sources to translate, from the module
  let csvAddress = null;

  function sources(module) {
    if (!texts) texts = JSON.parse(module.ccall("vibrosel_exchange_texts", "string", [], []));
    return texts;
  }

  // The picture's markup (numbers and the catalogue's words only) as an
  // element of this page; null where there is none.
  function pictureElement(markup) {
    if (!markup) return null;
    const parsed = new DOMParser().parseFromString(markup, "image/svg+xml");
    if (parsed.querySelector("parsererror")) return null;
    return document.importNode(parsed.documentElement, true);
  }

  function show({ module, separator }) {
    const words = sources(module);
    const translated = words.plotWords.map((w) => tr("vibrosel", w, words.plotContext));
    const svg = pictureElement(module.ccall("vibrosel_plot", "string", ["string", "string"],
                                            [separator, translated.join("\n")]));
    const figure = $("Plot");
    figure.replaceChildren(...(svg ? [svg] : []));
    figure.hidden = !svg;
    $("NoPlot").hidden = Boolean(svg);

    const notice = tr("vibrosel", words.notice, words.noticeContext);
    const csv = module.ccall("vibrosel_csv", "string", ["string", "string"], [separator, notice]);
    if (csvAddress) URL.revokeObjectURL(csvAddress);
    csvAddress = URL.createObjectURL(new Blob([csv], { type: "text/csv;charset=utf-8" }));
    $("DownloadCsv").href = csvAddress;
    $("Exchange").hidden = false;
  }

  document.addEventListener("vibrosel-calculated", (event) => show(event.detail));
  // A new start of the program shows no results yet.
  document.addEventListener("vibrosel-started", () => { $("Exchange").hidden = true; });
})();
