// What the load tables show beside their calculated texts, as the desktop's table forms do: the
// cell colours of the states `celdas` gives, the legend that explains them, the headings, and the
// pictures of each table.
import type { Celda, Respuesta } from '../core/core';

export type TableKey = 'frmResultSobreQ' | 'frmArmNeg' | 'frmPositius' | 'frmApos';

// The colour of a cell's state (the forms' &H0000FFFF, &H000000FF and the grey of a cell without a
// fire solution); none for the default white.
export const stateColours: Partial<Record<Celda['estado'], string>> = {
  puntal: '#FFFF00',
  aislamiento: '#FF0000',
  sinsolucion: '#D3D3D3',
};

export const spansHeading = 'Luz L (m)';
export const depthsHeading = 'Altura total de losa H (mm)';
export const legendCaption = 'Leyenda';
export const threeSpansLegend = 'Tramos Extremos/Tramo Central';

export interface LegendRow {
  estado: Celda['estado'];
  texto: string;
}
// Every row a legend can show, in order; the last only when a cell has no fire solution.
export const legendRows: readonly LegendRow[] = [
  { estado: 'puntal', texto: '1 PUNTAL' },
  { estado: 'aislamiento', texto: 'ISOLACIÓN INSUFICIENTE' },
  { estado: 'sinsolucion', texto: 'SIN SOLUCIÓN EN INCENDIO' },
];

export interface TableDesign {
  key: TableKey;
  titulo: string; // the title band
  ayuda: string; // the tool tip of the grid
  dibujo: string | null; // the `resultado` key of the drawing chosen by the fire resistance
  dibujoTexto: string; // what the drawing shows, for those who do not see it
  dibujoAyuda: string; // the drawing's tool tip on the form, "" where it has none
}

export const tableDesigns: readonly TableDesign[] = [
  {
    key: 'frmResultSobreQ',
    titulo: 'TABLA DE SOBRECARGAS, Qmáx (kN/m²)',
    ayuda: 'TABLA DE SOBRECARGAS ÚTILES PARA LA ESTABILIDAD AL FUEGO DESEADA',
    dibujo: null,
    dibujoTexto: '',
    dibujoAyuda: '',
  },
  {
    key: 'frmArmNeg',
    titulo: 'ARMADURA DE NEGATIVOS (mm²/m)',
    ayuda: 'TABLA DE ARMADURAS DE NEGATIVOS PARA LA ESTABILIDAD AL FUEGO DESEADA',
    dibujo: 'imgAneg',
    dibujoTexto: 'Croquis de la Armadura de Negativos',
    dibujoAyuda: '',
  },
  {
    key: 'frmPositius',
    titulo: 'ARMADURA DE POSITIVOS (mm²/m)',
    ayuda: 'TABLA DE ARMADURAS DE POSITIVOS PARA LA  ESTABILIDAD AL FUEGO DESEADA',
    dibujo: 'imgPositius',
    dibujoTexto: 'Croquis del Armado',
    dibujoAyuda: 'Croquis del Armado',
  },
  {
    key: 'frmApos',
    titulo: 'DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)',
    ayuda:
      'TABLA DE DIÁMETROS DE REDONDOS PARA LA ARMADURA DE POSITIVOS PARA LA ESTABILIDAD AL FUEGO DESEADA',
    dibujo: 'imgPosició',
    dibujoTexto: 'Posición de la Armadura',
    dibujoAyuda: 'Posición de la Armadura',
  },
];

// The headings of the rows (spans) or of the columns (depths) as the core wrote them.
export function headingsOf(
  answer: Respuesta,
  key: 'MSFlexGridFileres' | 'MSFlexGridColumnes',
): string[] {
  const value = answer.resultado[key];
  return Array.isArray(value) ? value.map(String) : [];
}

// The number of spans the table was calculated for (the design state's `Trams`).
export function spansOf(answer: Respuesta): number {
  const trams = answer.estado['Trams'];
  return typeof trams === 'number' ? trams : 0;
}

// What the legend of table `key` shows: its coloured rows and, for the positive tables of three
// spans, the note on the two values of a cell.
export function legendOf(
  answer: Respuesta,
  key: TableKey,
): { rows: readonly LegendRow[]; threeSpans: boolean } {
  const noSolution =
    answer.celdas?.some((row) => row.some((cell) => cell.estado === 'sinsolucion')) ?? false;
  return {
    rows: legendRows.slice(0, noSolution ? 3 : 2),
    threeSpans: spansOf(answer) === 3 && (key === 'frmPositius' || key === 'frmApos'),
  };
}
