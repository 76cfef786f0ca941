// Writes korvent-core.mjs: emscripten's glue with the wasm inside it, one file that a page (also
// from file://) or Node imports. Run by the build after the link:
//   node single_file.mjs GLUE.mjs GLUE.wasm OUT.mjs
// emscripten's own single file (-sSINGLE_FILE) puts the wasm into a 1.6 MB string literal, which
// V8 scans character by character on import (some 35 ms), and decodes it with atob and a loop
// (another 35 ms). Here the base64 text is a comment inside a function, which the parser skips
// in a few milliseconds and Function.prototype.toString gives back as written; Node decodes it
// with Buffer, a browser with Uint8Array.fromBase64 where it has it, else atob.
import { readFileSync, writeFileSync } from 'node:fs';

const [gluePath, wasmPath, outPath] = process.argv.slice(2);
const glue = readFileSync(gluePath, 'utf8');
const wasm = readFileSync(wasmPath);

// The glue (MODULARIZE, EXPORT_ES6, EXPORT_NAME=createKorventGlue) ends by exporting its factory;
// the file's default export is the factory below, which hands the glue the wasm.
const glueExport = 'export default createKorventGlue;';
if (!glue.trimEnd().endsWith(glueExport)) {
  throw new Error(`${gluePath} does not end with "${glueExport}"`);
}
const base64 = wasm.toString('base64');

const wrapper = `
// The wasm of the module, base64. Keep this comment: it is the module's code.
function korventWasmBase64() {/*${base64}*/}

function korventWasmBytes() {
  const source = korventWasmBase64.toString();
  const text = source.slice(source.indexOf('/*') + 2, source.lastIndexOf('*/'));
  if (text.length === 0) {
    throw new Error('korvent-core.mjs: falta el wasm (un minificador quitó el comentario que lo lleva)');
  }
  if (typeof Buffer === 'function') {
    return Buffer.from(text, 'base64');
  }
  if (typeof Uint8Array.fromBase64 === 'function') {
    return Uint8Array.fromBase64(text);
  }
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

// The factory: a promise of the module object.
export default function createKorventCore(options = {}) {
  return createKorventGlue({ ...options, wasmBinary: korventWasmBytes() });
}
`;

writeFileSync(outPath, glue.trimEnd().slice(0, -glueExport.length) + wrapper);
