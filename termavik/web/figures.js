// Below termavik's view, once "Расчет" has computed: the picture of the
// unit's temperatures (the program's SVG, termavik_plot, with its words
// from the program's catalogue in the page's language) and "Скачать CSV" of
// the inputs and results (termavik_csv), both of the record last accepted.
// "Отмена" hides them with the lines. The page's script tells what the view
// shows by the event "termavik-drawn".
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  let module = null;
  let download = null;  // the address of the last CSV, let go with the next

  // The picture's words, translated once: the page's language is chosen
  // when it loads.
  function handOverWords() {
    const words = JSON.parse(module.ccall("termavik_plot_words", "string", [], []));
    words.forEach((word, index) => {
      module.ccall("termavik_set_plot_word", null, ["number", "string"],
                   [index, suiteLanguage.tr("termavik", word.source, word.context)]);
    });
  }

  // The markup is parsed as SVG, never as HTML, and put in as nodes.
  function showPicture() {
    const markup = module.ccall("termavik_plot", "string", [], []);
    const picture = new DOMParser().parseFromString(markup, "image/svg+xml").documentElement;
    $("Plot").replaceChildren(document.importNode(picture, true));
  }

  document.addEventListener("termavik-drawn", (event) => {
    // (The view emptied before the module has started comes without it.)
    if (!module && event.detail.module) {
      module = event.detail.module;
      handOverWords();
    }
    $("Figures").hidden = !event.detail.accepted;
    if (event.detail.accepted) showPicture();
    else $("Plot").replaceChildren();
  });

  $("DownloadCsv").addEventListener("click", () => {
    const csv = module.ccall("termavik_csv", "string", [], []);
    if (download) URL.revokeObjectURL(download);
    download = URL.createObjectURL(new Blob([csv], { type: "text/csv;charset=utf-8" }));
    const link = document.createElement("a");
    link.href = download;
    link.download = "termavik.csv";
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
  });
})();
