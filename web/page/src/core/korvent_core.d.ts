// The core module built by ./web.sh (build-web/site/korvent-core.mjs), bundled into the page's
// script by esbuild under this name.
declare module 'korvent-core' {
  import type { KorventCore } from './core';

  // emscripten's hook for instantiating the wasm oneself: returns {} and hands the instance over
  // when it is ready.
  interface CoreOptions {
    instantiateWasm?: (
      imports: WebAssembly.Imports,
      receiveInstance: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
    ) => object;
  }
  const createKorventCore: (module?: CoreOptions) => Promise<KorventCore>;
  export default createKorventCore;
}
