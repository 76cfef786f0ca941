// The load tables as the desktop's exports lay them out in a workbook: one sheet per table and
// one of the governing checks, each with its title, the lines of the parameter text, the depths
// under their heading, one row per span with the span first, and the legend. Cells keep the
// colours of their states; a cell that is one number in the program's form is that number, with
// the form's leading or trailing comma kept by its number format.
import type { Celda, Respuesta } from '../core/core';
import {
  depthsHeading,
  headingsOf,
  legendCaption,
  legendOf,
  spansHeading,
  stateColours,
  type TableKey,
  tableDesigns,
  threeSpansLegend,
} from '../load_table_view/legend';

export interface SheetCell {
  texto: string;
  estado: Celda['estado'] | null; // null: a heading, on the default background
}

export interface LegendEntry {
  estado: Celda['estado'] | null; // the swatch's state; null for a note without colour
  texto: string;
}

export interface TableSheet {
  nombre: string;
  titulo: string;
  parametros: string[];
  columnas: string[];
  filas: string[];
  celdas: SheetCell[][];
  leyenda: LegendEntry[];
}

const sheetNames: Record<TableKey, string> = {
  frmResultSobreQ: 'SOBRECARGAS',
  frmArmNeg: 'NEGATIVOS',
  frmPositius: 'POSITIVOS',
  frmApos: 'DIÁMETROS',
};
export const criterionTitle = 'CRITERIO QUE LIMITA Qmáx';

// The number a cell text holds when it is one number in the program's form (digits with at most
// one decimal comma: "12,3", "245,", ",62", "100"); null for any other text.
export function cellNumber(text: string): number | null {
  return /^(\d+,?\d*|,\d+)$/.test(text) ? Number(text.replace(',', '.')) : null;
}

// The number format that shows a cell's number as its text: the general one (""), except for the
// texts with no digit after the comma or none before it ("245,", ",62").
export function numberFormatOf(text: string): string {
  if (!text.startsWith(',') && !text.endsWith(',')) {
    return '';
  }
  const decimals = text.length - text.indexOf(',') - 1;
  return '#.' + '#'.repeat(Math.max(decimals, 1));
}

function sheetOf(answer: Respuesta, key: TableKey, criterion: boolean): TableSheet {
  const design = tableDesigns.find((d) => d.key === key)!;
  const parameters = answer.resultado['txtDades'];
  const legend = legendOf(answer, key);
  return {
    nombre: criterion ? 'CRITERIO' : sheetNames[key],
    titulo: criterion ? criterionTitle : design.titulo,
    parametros:
      typeof parameters === 'string' ? parameters.split('\r\n').filter((line) => line !== '') : [],
    columnas: headingsOf(answer, 'MSFlexGridColumnes'),
    filas: headingsOf(answer, 'MSFlexGridFileres'),
    celdas: (answer.celdas ?? []).map((row) =>
      row.map((cell) => {
        const loaded = cell.estado === 'normal' || cell.estado === 'puntal';
        return {
          texto: criterion ? (loaded ? (cell.criterio ?? '') : '') : cell[key],
          estado: cell.estado,
        };
      }),
    ),
    leyenda: [
      ...legend.rows.map((row) => ({ estado: row.estado, texto: row.texto })),
      ...(legend.threeSpans ? [{ estado: null, texto: threeSpansLegend }] : []),
    ],
  };
}

// Every sheet of the table `answer` holds: the four tables, then the checks.
export function tableSheets(answer: Respuesta): TableSheet[] {
  return [
    ...tableDesigns.map((d) => sheetOf(answer, d.key, false)),
    sheetOf(answer, 'frmResultSobreQ', true),
  ];
}

export { depthsHeading, legendCaption, spansHeading, stateColours };
