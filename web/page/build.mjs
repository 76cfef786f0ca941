// Builds the page into build-web/site/ (run by ./web.sh after the core): index.html, the one
// script korvent.js (the page and the core, bundled by esbuild as a classic script, since
// Chromium refuses ES modules to a page opened from file://) and the stylesheet korvent.css.
// The core module korvent-core.mjs stays beside them for scripts and Node. The core's catalogue
// is asked here, once, and goes into the script as data: the page draws its forms at once, and
// does not wait for the core's first call, its slowest, before its first result. The core's wasm
// goes into the script gzipped (the page inflates it with the browser's DecompressionStream and
// compiles it as it is inflated): a script half the size, loaded and parsed in half the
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

// The core's glue and its wasm as the core's build leaves them in build-web/glue/ (korvent-core.mjs
// is the same glue with the wasm inside); the page's script carries the wasm gzipped and
// instantiates it for the glue.
const glueFolder = process.env.KORVENT_GLUE ?? path.join(root, 'build-web/glue');
const glue = path.join(glueFolder, 'korvent-core-glue.mjs');
const wasm = path.join(generated, 'korvent-wasm.js');
const gzipped = gzipSync(readFileSync(path.join(glueFolder, 'korvent-core-glue.wasm')), {
  level: 9,
});
writeFileSync(wasm, `export default ${JSON.stringify(gzipped.toString('base64'))};\n`);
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
  alias: { 'korvent-core': glue, 'korvent-catalogue': catalogue, 'korvent-wasm': wasm },
  loader: { '.json': 'json' },
  // The glue names its own address only to find its wasm file beside it; the page hands it the
  // wasm, so any well-formed address serves.
  define: { 'import.meta.url': '"file:///"' },
  logLevel: 'warning',
});
copyFileSync(path.join(page, 'index.html'), path.join(site, 'index.html'));
