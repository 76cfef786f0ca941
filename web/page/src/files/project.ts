// The project the design on screen belongs to (name, author, notes), as the desktop's design
// document holds it: opened with a design file, saved into it, named in the printed footer.
import type { Proyecto } from '../core/core';

const empty: Proyecto = { nombre: '', autor: '', notas: '' };
let project: Proyecto = empty;
const listeners = new Set<(project: Proyecto) => void>();

export function currentProject(): Proyecto {
  return project;
}

export function setProject(next: Proyecto): void {
  project = { ...next };
  listeners.forEach((listener) => listener(project));
}

export function onProjectChange(listener: (project: Proyecto) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// The project as a printed page's footer names it: its name and author joined by " · ", either
// left out when empty; "" when both are.
export function projectCaption(shown: Proyecto): string {
  return [shown.nombre, shown.autor].filter((text) => text !== '').join(' · ');
}
