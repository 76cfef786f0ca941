// The chart of the load table as the desktop's chart window draws it: Qmáx against the span, one
// line per total depth, the cells that need a prop marked, and the text shown when the pointer
// rests on a point. Everything is read from the table the core answered: the loads are the
// cells' texts, the spans the row headings.
import type { Respuesta } from '../core/core';
import { headingsOf } from '../load_table_view/legend';

export interface ChartPoint {
  fila: number; // of the table; rows that are not consecutive leave a gap in the line
  luz: string; // the row heading, as the span axis writes it
  carga: number; // kN/m², the cell's text read as a number
  puntal: boolean;
  texto: string; // shown when the pointer rests on the point
}

export interface ChartSeries {
  canto: string; // the column heading, mm
  nombre: string; // the legend's entry
  puntos: ChartPoint[];
}

export interface LoadChartData {
  titulo: string;
  subtitulo: string; // the slab parameters of the table, on one line
  nota: string; // the depths without a load and why, "" when every depth has one
  ejeLuz: string;
  ejeCarga: string;
  luces: string[]; // the row headings
  nombrePuntal: string;
  series: ChartSeries[];
}

// A cell's text in the program's form ("12,3", "8,") as a number.
function shownNumber(text: string): number {
  return Number(text.replace(',', '.'));
}

// The parameter text on one line: its entries without the heading and the empty lines between
// them, the tab before u3 as a blank.
function oneLine(parameters: string): string {
  return parameters
    .split('\r\n')
    .filter((entry) => entry !== '')
    .slice(1)
    .map((entry) => entry.replace(/\t/g, ' '))
    .join('     ');
}

export function loadChartData(answer: Respuesta): LoadChartData {
  const luces = headingsOf(answer, 'MSFlexGridFileres');
  const cantos = headingsOf(answer, 'MSFlexGridColumnes');
  const cells = answer.celdas ?? [];
  const parameters = answer.resultado['txtDades'];
  let nota = '';
  const series = cantos.map((canto, c) => {
    const puntos: ChartPoint[] = [];
    cells.forEach((row, r) => {
      const cell = row[c];
      if (!cell?.criterio) {
        return;
      }
      let texto = `L = ${luces[r]} m     H = ${canto} mm\nQmáx = ${cell.frmResultSobreQ} kN/m²\nSobrecarga limitada por: ${cell.criterio}`;
      if (cell.estado === 'puntal') {
        texto += '\n1 PUNTAL';
      }
      puntos.push({
        fila: r,
        luz: luces[r] ?? '',
        carga: shownNumber(cell.frmResultSobreQ),
        puntal: cell.estado === 'puntal',
        texto,
      });
    });
    if (puntos.length === 0) {
      const insulation = cells.some((row) => row[c]?.estado === 'aislamiento');
      nota += `${nota === '' ? 'Sin valores: ' : ', '}H = ${canto} mm${insulation ? ' (ISOLACIÓN INSUFICIENTE)' : ''}`;
    }
    return { canto, nombre: `H = ${canto} mm`, puntos };
  });
  return {
    titulo: 'TABLA DE SOBRECARGAS, Qmáx (kN/m²)',
    subtitulo: typeof parameters === 'string' ? oneLine(parameters) : '',
    nota,
    ejeLuz: 'Luz L (m)',
    ejeCarga: 'Qmáx (kN/m²)',
    luces,
    nombrePuntal: '1 PUNTAL',
    series,
  };
}
