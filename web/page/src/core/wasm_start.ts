// The script index.html runs first (korvent-wasm.js): it compiles the core's wasm, carried in it
// as base64, so that the page's script, which runs next, instantiates the core and calculates
// the design of its link before it draws anything.
import wasmBase64 from 'korvent-wasm';

import { bytesOfBase64 } from './base64';

try {
  window.korventWasm = new WebAssembly.Module(bytesOfBase64(wasmBase64));
} catch (fault) {
  window.korventWasm = fault instanceof Error ? fault : new Error(String(fault));
}
