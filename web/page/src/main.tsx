// The page's start: loads the core (its wasm is inside the script), reads its catalogue once and
// shows the frame.
import '../style/korvent.css';
import './plugins';

import { render } from 'preact';

import { core } from './core/core';
import { App } from './shell/app';

async function start(): Promise<void> {
  const root = document.getElementById('aplicacion');
  if (!root) {
    return;
  }
  try {
    const korvent = await core();
    render(<App korvent={korvent} catalogue={korvent.catalogo()} />, root);
  } catch (fault) {
    root.textContent = `No se pudo cargar el cálculo: ${fault instanceof Error ? fault.message : String(fault)}`;
  }
}

void start();
