// The core's wasm, gzipped and written in base64 by build.mjs, bundled into the page's script
// under this name.
declare module 'korvent-wasm' {
  const gzippedBase64: string;
  export default gzippedBase64;
}
