// The core's wasm written in base64 by build.mjs, bundled into korvent-wasm.js under this name.
declare module 'korvent-wasm' {
  const wasmBase64: string;
  export default wasmBase64;
}

// The core's wasm as korvent-wasm.js, run before the page's script, compiled it, or why it could
// not.
interface Window {
  korventWasm?: WebAssembly.Module | Error;
}
