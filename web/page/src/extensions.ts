// Where the other parts of the page plug in, without touching the calculation views: panels
// under a calculation's results (reports, downloads), the view of the load tables, panels of the
// start page (recent designs), actions in the header (design files, project), and the design
// shown (its `lote` line, and a way to open another design).
import type { ComponentType } from 'preact';

import type { Calculo, Entradas, KorventCore, Respuesta } from './core/core';

export interface ResultPanelProps {
  korvent: KorventCore;
  calculo: Calculo;
  line: string; // the `lote` line of the inputs shown
  answer: Respuesta; // what `lote` answered for it
}

export interface TableViewProps {
  answer: Respuesta; // a load table that reached its result (`celdas` present)
}

export interface PageProps {
  korvent: KorventCore | null; // null while the core loads
}

const resultPanels: Record<Calculo, ComponentType<ResultPanelProps>[]> = {
  caso: [],
  tabla: [],
  encofrado: [],
  sobrecarga: [],
};
const startPanels: ComponentType<PageProps>[] = [];
const headerActions: ComponentType<PageProps>[] = [];
let tableView: ComponentType<TableViewProps> | null = null;

// Adds a panel shown under the results of `calculo` once it reached its result.
export function addResultPanel(calculo: Calculo, panel: ComponentType<ResultPanelProps>): void {
  resultPanels[calculo].push(panel);
}
export function resultPanelsOf(calculo: Calculo): readonly ComponentType<ResultPanelProps>[] {
  return resultPanels[calculo];
}

// The view of the four load tables.
export function setTableView(view: ComponentType<TableViewProps>): void {
  tableView = view;
}
export function registeredTableView(): ComponentType<TableViewProps> | null {
  return tableView;
}

export function addStartPanel(panel: ComponentType<PageProps>): void {
  startPanels.push(panel);
}
export function startPanelList(): readonly ComponentType<PageProps>[] {
  return startPanels;
}

export function addHeaderAction(action: ComponentType<PageProps>): void {
  headerActions.push(action);
}
export function headerActionList(): readonly ComponentType<PageProps>[] {
  return headerActions;
}

// The design on screen: set by the calculation view at every change.
export interface Design {
  calculo: Calculo;
  entradas: Entradas;
  line: string;
}
let shown: Design | null = null;
const designListeners = new Set<(design: Design | null) => void>();

export function setShownDesign(design: Design | null): void {
  shown = design;
  designListeners.forEach((listener) => listener(design));
}
// The design on screen, or null on the start page.
export function currentDesign(): Design | null {
  return shown;
}
// The `lote` line of the calculation on screen, or null on the start page.
export function currentLine(): string | null {
  return shown?.line ?? null;
}
export function onDesignChange(listener: (design: Design | null) => void): () => void {
  designListeners.add(listener);
  return () => designListeners.delete(listener);
}

// Shows the calculation `calculo` with `entradas` (an opened design file, a recent design): the
// route changes and the view recalculates.
export function openDesign(calculo: Calculo, entradas: Entradas): void {
  openHandler?.(calculo, entradas);
}
let openHandler: ((calculo: Calculo, entradas: Entradas) => void) | null = null;
export function setOpenHandler(handler: (calculo: Calculo, entradas: Entradas) => void): void {
  openHandler = handler;
}
