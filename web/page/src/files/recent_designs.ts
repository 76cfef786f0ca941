// The last designs opened or saved, kept in the browser's local storage (the desktop keeps its
// last files): the newest first, at most as many as the desktop's menu lists, one per file name.
import type { Calculo, Entradas, Proyecto } from '../core/core';
import { calculos } from '../core/core';

export interface RecentDesign {
  fichero: string; // the design file's name
  calculo: Calculo;
  entradas: Entradas;
  proyecto: Proyecto;
}

const storageKey = 'korvent.disenosRecientes';
export const recentDesignCount = 8;

function isRecent(value: unknown): value is RecentDesign {
  if (typeof value !== 'object' || value === null) {
    return false;
  }
  const entry = value as Record<string, unknown>;
  const texts = (object: unknown) =>
    typeof object === 'object' &&
    object !== null &&
    Object.values(object).every((v) => typeof v === 'string');
  return (
    typeof entry['fichero'] === 'string' &&
    (calculos as readonly unknown[]).includes(entry['calculo']) &&
    texts(entry['entradas']) &&
    texts(entry['proyecto'])
  );
}

// The list as stored; an unreadable or foreign entry is passed over.
export function recentDesigns(): RecentDesign[] {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(storageKey) ?? '[]');
    return Array.isArray(stored) ? stored.filter(isRecent).slice(0, recentDesignCount) : [];
  } catch {
    return [];
  }
}

export function rememberDesign(design: RecentDesign): void {
  const list = [design, ...recentDesigns().filter((d) => d.fichero !== design.fichero)].slice(
    0,
    recentDesignCount,
  );
  try {
    localStorage.setItem(storageKey, JSON.stringify(list));
  } catch {
    // A browser that keeps nothing (private mode, storage full) keeps no list: nothing is lost
    // but the list.
  }
}

export function forgetDesigns(): void {
  try {
    localStorage.removeItem(storageKey);
  } catch {
    // As above.
  }
}
