#!/usr/bin/python3
"""wasm_pack.py --name FACTORY SCRIPT WASM OUT : a page's script with its
WebAssembly inside, gzipped and then base64-encoded.

emscripten's own one-file form (SINGLE_FILE) embeds the module as plain
base64, which a compressing server cannot shrink back to the module's size
(a third more bytes than the module gzipped, and then some). Compressed
first, the module costs about what it does as a file of its own, and the
page still opens from file://, where nothing can be fetched. The browser
inflates it with DecompressionStream and compiles it as soon as the script
has run, while the page goes on; each call of FACTORY(options) instantiates
the one compiled module.

wasm_of(SCRIPT) gives the module back, for the tools that read it.
"""

import argparse
import base64
import gzip
import re
import sys

MARK = "/* packed WebAssembly */"
_PACKED = re.compile(re.escape(MARK).encode() + rb'\s*"([A-Za-z0-9+/=]*)"')

# The factory around emscripten's: the module compiled once, from the
# packed bytes, and handed to each instance through instantiateWasm.
_WRAPPER = """\
// Made by web/tools/wasm_pack.py from emscripten's output; do not edit.
var {name} = (() => {{
{script}
  const factory = {name};
  const packed = {mark} "{packed}";
  const compiled = (async () => {{
    const text = atob(packed);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const inflated = new Response(new Blob([bytes]).stream()
      .pipeThrough(new DecompressionStream("gzip")), {{ headers: {{ "Content-Type": "application/wasm" }} }});
    return WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(inflated)
      : WebAssembly.compile(await inflated.arrayBuffer());
  }})();
  return (options = {{}}) => compiled.then((module) => new Promise((resolve, reject) => {{
    factory(Object.assign({{}}, options, {{
      instantiateWasm(imports, receive) {{
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
        return {{}};
      }},
    }})).then(resolve, reject);
  }}));
}})();
"""


def pack(name, script, wasm):
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
    body = script.strip("\n")
    return _WRAPPER.format(name=name, script=body, mark=MARK, packed=packed)


def wasm_of(script_path):
    """The WebAssembly packed into a page's script."""
    with open(script_path, "rb") as file:
        match = _PACKED.search(file.read())
    if not match:
        raise SystemExit(script_path + ": no packed WebAssembly found")
    return gzip.decompress(base64.b64decode(match.group(1)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True, help="the factory's name")
    parser.add_argument("script")
    parser.add_argument("wasm")
    parser.add_argument("out")
    args = parser.parse_args()
    with open(args.script, encoding="utf-8") as file:
        script = file.read()
    if ("var %s" % args.name) not in script:
        raise SystemExit("%s: no factory named %s" % (args.script, args.name))
    with open(args.wasm, "rb") as file:
        wasm = file.read()
    with open(args.out, "w", encoding="utf-8") as file:
        file.write(pack(args.name, script, wasm))
    return 0


if __name__ == "__main__":
    sys.exit(main())
