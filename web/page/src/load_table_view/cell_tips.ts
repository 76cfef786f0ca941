// The tool tips of the cells of the load table, as the desktop's grid shows them: the check that
// limits the load, Q1 to Q4 and the propping, written by the core (`ayudasTabla`) for the line of
// the table on screen, once per table.
import { readyCore, type Respuesta } from '../core/core';
import { currentLine } from '../extensions';

let tipsLine = '';
let tips: string[][] = [];

// The tool tip of cell (fila, columna) of the table `answer` shows; "" for a cell without a load.
export function cellTip(answer: Respuesta, fila: number, columna: number): string {
  const cell = answer.celdas?.[fila]?.[columna];
  if (!cell?.criterio) {
    return '';
  }
  const line = currentLine();
  const korvent = readyCore();
  if (korvent && line && line !== tipsLine) {
    try {
      tips = korvent.ayudasTabla(line);
      tipsLine = line;
    } catch {
      tips = [];
      tipsLine = '';
    }
  }
  const written = tips[fila]?.[columna] ?? '';
  // The line on screen may already be the next one while the table still shows the last answer:
  // the tip then names at least the check the cell shows.
  return written.startsWith(`Sobrecarga limitada por: ${cell.criterio}\n`)
    ? written
    : `Sobrecarga limitada por: ${cell.criterio}`;
}
