// The load tables as an Excel workbook (XLSX), written in the browser by write-excel-file.
import type { Cell, Row, Sheet } from 'write-excel-file/browser';

import type { Respuesta } from '../core/core';
import { libraries } from '../libraries/libraries';
import {
  cellNumber,
  depthsHeading,
  legendCaption,
  numberFormatOf,
  type SheetCell,
  spansHeading,
  stateColours,
  type TableSheet,
  tableSheets,
} from './table_sheets';

const titleSize = 14; // points
const columnMargin = 2; // characters beside the widest text of a column

// A cell of the grid: centred, framed, on its state's colour, a number when its text is one.
function gridCell(cell: SheetCell, heading: boolean): Cell {
  const colour = cell.estado ? stateColours[cell.estado] : undefined;
  const style = {
    align: 'center' as const,
    borderStyle: 'thin' as const,
    borderColor: '#000000',
    ...(heading ? { fontWeight: 'bold' as const } : {}),
    ...(colour ? { backgroundColor: colour } : {}),
  };
  if (cell.texto === '') {
    return { ...style }; // a blank cell that keeps its frame and colour
  }
  const number = cellNumber(cell.texto);
  if (number === null) {
    return { value: cell.texto, type: String, ...style };
  }
  const format = numberFormatOf(cell.texto);
  return { value: number, type: Number, ...(format ? { format } : {}), ...style };
}

function sheetOf(table: TableSheet): Sheet<Blob> {
  const columns = table.columnas.length;
  const blank = (): null[] => Array.from({ length: columns }, () => null);
  const rows: Row[] = [];
  rows.push([{ value: table.titulo, fontWeight: 'bold', fontSize: titleSize }]);
  table.parametros.forEach((line) => rows.push([{ value: line }]));
  rows.push([]);
  rows.push([
    null,
    { value: depthsHeading, fontWeight: 'bold', align: 'center', columnSpan: columns },
    ...blank().slice(1),
  ]);
  rows.push([
    { value: spansHeading, fontWeight: 'bold' },
    ...table.columnas.map((text) => gridCell({ texto: text, estado: null }, true)),
  ]);
  table.filas.forEach((span, r) => {
    rows.push([
      gridCell({ texto: span, estado: null }, true),
      ...(table.celdas[r] ?? []).map((cell) => gridCell(cell, false)),
    ]);
  });
  rows.push([]);
  rows.push([{ value: legendCaption, fontWeight: 'bold' }]);
  for (const entry of table.leyenda) {
    const colour = entry.estado ? stateColours[entry.estado] : undefined;
    rows.push([
      colour
        ? { align: 'center', borderStyle: 'thin', borderColor: '#000000', backgroundColor: colour }
        : null,
      { value: entry.texto },
    ]);
  }
  const widest = (texts: string[]) => Math.max(0, ...texts.map((text) => Array.from(text).length));
  const cellsWidth = widest([...table.columnas, ...table.celdas.flat().map((c) => c.texto)]);
  return {
    sheet: table.nombre,
    orientation: 'landscape',
    data: rows,
    columns: [
      { width: widest([spansHeading, ...table.filas]) + columnMargin },
      ...Array.from({ length: columns }, () => ({ width: cellsWidth + columnMargin })),
    ],
  };
}

// The workbook of the table `answer` holds.
export async function tableWorkbook(answer: Respuesta): Promise<Blob> {
  const { writeExcelFile } = await libraries();
  return writeExcelFile(tableSheets(answer).map(sheetOf)).toBlob();
}
