// module_tables.js SCRIPT FACTORY NAME OUT CALL... : what a page's module
// answers to some of its calls, asked at build time, as a script the page
// loads before the module (so that it can draw its first screen from the
// same tables while the module is still starting).
//
// SCRIPT is the page's script with its packed WebAssembly (wasm_pack.py),
// FACTORY the module factory it defines. Each CALL is written
// `function(arguments)`, the arguments as JSON writes them (strings and
// numbers: `vibrosel_layout(",")`, `termavik_templates(5,13)`, or none): an
// exported function that returns a string, called as the page calls it
// through ccall. OUT gets
//
//   (window.suiteModuleTables = window.suiteModuleTables || {})[NAME] =
//     {"function(arguments)": "what it returned", ...};
//
// keyed by the call as written, so that a page looks up the call it would
// make by writing its arguments with JSON.stringify, joined by commas.
"use strict";

const fs = require("fs");
const vm = require("vm");

function parsed(call) {
  const match = /^([A-Za-z_][A-Za-z0-9_]*)\((.*)\)$/s.exec(call);
  const args = match ? JSON.parse(`[${match[2]}]`) : null;
  if (!args || !args.every((a) => typeof a === "string" || typeof a === "number")) {
    throw new Error(`a call is function(arguments), its arguments strings or numbers: ${call}`);
  }
  const key = `${match[1]}(${args.map((a) => JSON.stringify(a)).join(",")})`;
  if (key !== call) throw new Error(`a call is written as JSON writes its arguments: ${key}, not ${call}`);
  return { name: match[1], args };
}

async function main(argv) {
  if (argv.length < 5) throw new Error("usage: module_tables.js SCRIPT FACTORY NAME OUT CALL...");
  const [script, factory, name, out, ...calls] = argv;
  vm.runInThisContext(fs.readFileSync(script, "utf8"), { filename: script });
  const module = await globalThis[factory]({});
  const answers = {};
  for (const call of calls) {
    const { name: fn, args } = parsed(call);
    answers[call] = module.ccall(fn, "string", args.map((a) => typeof a), args);
  }
  const text =
    "// Made at build time by web/tools/module_tables.js from the page's own module; do not edit.\n" +
    `(window.suiteModuleTables = window.suiteModuleTables || {})[${JSON.stringify(name)}] = ` +
    `${JSON.stringify(answers)};\n`;
  fs.writeFileSync(out, text);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`module_tables.js: ${error.stack || error}`);
  process.exit(1);
});
