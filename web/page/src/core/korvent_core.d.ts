// The core module built by ./web.sh (build-web/site/korvent-core.mjs), bundled into the page's
// script by esbuild under this name.
declare module 'korvent-core' {
  import type { KorventCore } from './core';

  const createKorventCore: (module?: { wasmBinary?: ArrayBuffer }) => Promise<KorventCore>;
  export default createKorventCore;
}
