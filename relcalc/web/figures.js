// Below relcalc's screen, once a run has written its report: the picture of
// its results (the program's SVG, relcalc/plot) and "Скачать CSV" of the
// report's tables (relcalc/export), both made by the program itself in the
// run's language and handed over with the event "relcalc-results"
// (relcalc/web/main.cpp). A new run puts them away ("relcalc-run-started").
"use strict";

(() => {
  const section = document.getElementById("relcalc-figures");
  const plot = document.getElementById("relcalc-plot");
  let csv = "";
  let address = null;  // the last download's, let go with the next

  document.addEventListener("relcalc-run-started", () => {
    section.hidden = true;
    plot.replaceChildren();
    csv = "";
  });

  // The markup is parsed as SVG, never as HTML, and put in as nodes.
  document.addEventListener("relcalc-results", (event) => {
    const picture = new DOMParser().parseFromString(event.detail.svg, "image/svg+xml");
    plot.replaceChildren(document.importNode(picture.documentElement, true));
    csv = event.detail.csv;
    section.hidden = false;
  });

  document.getElementById("relcalc-download-csv").addEventListener("click", () => {
    if (address) URL.revokeObjectURL(address);
    address = URL.createObjectURL(new Blob([csv], { type: "text/csv;charset=utf-8" }));
    const link = document.createElement("a");
    link.href = address;
    link.download = "relcalc.csv";
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
  });
})();
