// The pages' choice of language (web/site/language.js) as a table of cases,
// run under node: the address, the remembered choice and the browser's
// preferred languages, by the rule the desktop programs follow.
"use strict";
const assert = require("assert");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const context = {
  window: {},
  navigator: { languages: ["ru-RU"], language: "ru-RU" },
  URLSearchParams,
  URL,
};
context.window = context;
context.document = {
  readyState: "complete",
  documentElement: {},
  querySelector: () => null,
  querySelectorAll: () => [],
};
context.window.location = { search: "", href: "http://127.0.0.1/index.html" };
context.window.suiteLanguageList = { catalogues: ["en", "qps"], offered: ["en"] };
vm.createContext(context);
vm.runInContext(fs.readFileSync(path.join(__dirname, "..", "site", "language.js"), "utf8"), context);
const { choose, normalise } = context.suiteLanguage;

const cases = [
  ["browser Russian", { preferred: ["ru-RU", "en-US"] }, ""],
  ["browser English", { preferred: ["en-US", "ru"] }, "en"],
  ["browser British English", { preferred: ["en-GB"] }, "en"],
  ["browser German then English", { preferred: ["de-DE", "de", "en"] }, "en"],
  ["browser German only", { preferred: ["de-DE", "fr"] }, ""],
  ["no preference", { preferred: [] }, ""],
  ["address English over a Russian browser", { address: "en", preferred: ["ru"] }, "en"],
  ["address Russian over an English browser", { address: "ru", preferred: ["en"] }, ""],
  ["address over the remembered choice", { address: "ru", remembered: "en", preferred: ["en"] }, ""],
  ["remembered English", { remembered: "en", preferred: ["ru"] }, "en"],
  ["remembered Russian", { remembered: "ru", preferred: ["en"] }, ""],
  ["unknown address passed over", { address: "xx", remembered: "en", preferred: ["ru"] }, "en"],
  ["hostile address passed over", { address: "<script>", preferred: ["en"] }, "en"],
  ["pseudo-language by its code", { address: "qps", preferred: ["ru"] }, "qps"],
];
for (const [name, wishes, expected] of cases) {
  assert.strictEqual(choose(wishes), expected, name);
}
assert.strictEqual(normalise("en-gb"), "en_GB");
assert.strictEqual(normalise("en_GB.UTF-8"), "en_GB");
assert.strictEqual(normalise("zh-Hant-TW"), "zh");
assert.strictEqual(choose({ preferred: ["en-GB"] }, ["en", "en_GB"]), "en_GB");
console.log(`${cases.length + 4} cases of the language rule hold`);
