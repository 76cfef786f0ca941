// Builds the page into build-web/site/ (run by ./web.sh after the core): index.html, the one
// script korvent.js (the page and the core, bundled by esbuild as a classic script, since
// Chromium refuses ES modules to a page opened from file://) and the stylesheet korvent.css.
// The core module korvent-core.mjs stays beside them for scripts and Node. The core's catalogue
// is asked here, once, and goes into the script as data: the page draws its forms at once, and
// does not wait for the core's first call, its slowest, before its first result.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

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
  alias: { 'korvent-core': core, 'korvent-catalogue': catalogue },
  loader: { '.json': 'json' },
  // The core's glue names its own address only to find a wasm file beside it; it carries the wasm.
  define: { 'import.meta.url': '""' },
  logLevel: 'warning',
});
copyFileSync(path.join(page, 'index.html'), path.join(site, 'index.html'));
