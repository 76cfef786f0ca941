// The core's catalogue, asked of the core by build.mjs when the page is built (the same module
// the page bundles), bundled into the page's script under this name.
declare module 'korvent-catalogue' {
  import type { Catalogue } from './catalogue';

  const catalogue: Catalogue;
  export default catalogue;
}
