// Builds the page into build-web/site/ (run by ./web.sh after the core): index.html, the one
// script korvent.js (the page and the core, bundled by esbuild as a classic script, since
// Chromium refuses ES modules to a page opened from file://) and the stylesheet korvent.css.
// The core module korvent-core.mjs stays beside them for scripts and Node. The core's catalogue
// is asked here, once, and goes into the script as data: the page draws its forms at once, and
// does not wait for the core's first call, its slowest, before its first result. The core's wasm
// goes into the script gzipped (the page inflates it with the browser's DecompressionStream and
// hands it to the core as its wasmBinary): a script half the size, loaded and parsed in half the
// time.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const page = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(page, '../..');
const site = process.env.KORVENT_SITE ?? path.join(root, 'build-web/site');
const core = path.join(site, 'korvent-core.mjs');

mkdirSync(site, { recursive: true });
const generated = path.join(root, 'build-web/generated');
mkdirSync(generated, { recursive: true });
const catalogue = path.join(generated, 'catalogo.json');
const { default: createKorventCore } = await import(core);
writeFileSync(catalogue, JSON.stringify((await createKorventCore()).catalogo()));

// The wasm the core's glue carries as a data: URL, taken out of the glue for the page's script.
const embeddedWasm = /wasmBinaryFile="data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/g;
const glue = readFileSync(core, 'utf8');
const found = [...glue.matchAll(embeddedWasm)];
if (found.length !== 1) {
  throw new Error(`korvent-core.mjs: ${found.length} wasm embebidos en lugar de uno`);
}
const wasm = path.join(generated, 'korvent-wasm.js');
const gzipped = gzipSync(Buffer.from(found[0][1], 'base64'), { level: 9 });
writeFileSync(wasm, `export default ${JSON.stringify(gzipped.toString('base64'))};\n`);
const glueWithoutWasm = {
  name: 'korvent-core-sin-wasm',
  setup(bundler) {
    bundler.onLoad({ filter: /korvent-core\.mjs$/ }, () => ({
      contents: glue.replace(
        embeddedWasm,
        'wasmBinaryFile="data:application/octet-stream;base64,"',
      ),
      loader: 'js',
    }));
  },
};
await build({
  entryPoints: { korvent: path.join(page, 'src/main.tsx') },
  outdir: site,
  bundle: true,
  format: 'iife',
  target: 'chrome109',
  minify: true,
  legalComments: 'none',
  jsx: 'automatic',
  jsxImportSource: 'preact',
  alias: { 'korvent-core': core, 'korvent-catalogue': catalogue, 'korvent-wasm': wasm },
  plugins: [glueWithoutWasm],
  loader: { '.json': 'json' },
  // The core's glue names its own address only to find a wasm file beside it; it carries the wasm.
  define: { 'import.meta.url': '""' },
  logLevel: 'warning',
});
copyFileSync(path.join(page, 'index.html'), path.join(site, 'index.html'));
