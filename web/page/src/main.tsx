// The page's start: the core starts loading (its wasm is inside the script) while the frame and
// the forms, drawn from the catalogue the build took from the core, are shown.
import '../style/korvent.css';
import './plugins';

import catalogue from 'korvent-catalogue';
import { render } from 'preact';

import { core } from './core/core';
import { App } from './shell/app';

const root = document.getElementById('aplicacion');
if (root) {
  void core().catch(() => undefined);
  render(<App catalogue={catalogue} />, root);
}
