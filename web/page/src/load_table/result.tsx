// The results of TABLA DE SOBRECARGAS: the parameters and the four tables. The view of the
// tables can be replaced through extensions.ts (the coloured grids); this plain one shows each
// cell's text with its state as a class.
import type { Respuesta } from '../core/core';
import { Parameters, textOf } from '../calculation/result_parts';
import { tableViewOr, type TableViewProps } from '../extensions';

// The four tables by their `resultado` key (the desktop's forms), with their title bands.
export const loadTables = [
  { key: 'frmResultSobreQ', titulo: 'TABLA DE SOBRECARGAS, Qmáx (kN/m²)' },
  { key: 'frmArmNeg', titulo: 'ARMADURA DE NEGATIVOS (mm²/m)' },
  { key: 'frmPositius', titulo: 'ARMADURA DE POSITIVOS (mm²/m)' },
  { key: 'frmApos', titulo: 'DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)' },
] as const;

function headings(answer: Respuesta, key: string): string[] {
  const value = answer.resultado[key];
  return Array.isArray(value) ? value.map(String) : [];
}

export function PlainTables({ answer }: TableViewProps) {
  const rows = headings(answer, 'MSFlexGridFileres');
  const columns = headings(answer, 'MSFlexGridColumnes');
  return (
    <div class="tablas">
      {loadTables.map((table) => (
        <table key={table.key} class="tabla-carga" data-tabla={table.key}>
          <caption>
            <span data-campo={table.key}>{textOf(answer, table.key)}</span>
          </caption>
          <thead>
            <tr>
              <th scope="col">Luz L (m) \ H (mm)</th>
              {columns.map((text, c) => (
                <th key={c} scope="col" data-campo={`MSFlexGridColumnes.${c}`}>
                  {text}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {answer.celdas?.map((row, r) => (
              <tr key={r}>
                <th scope="row" data-campo={`MSFlexGridFileres.${r}`}>
                  {rows[r]}
                </th>
                {row.map((cell, c) => (
                  <td
                    key={c}
                    class={`celda-${cell.estado}`}
                    data-tabla={table.key}
                    data-fila={r}
                    data-columna={c}
                  >
                    {cell[table.key]}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      ))}
    </div>
  );
}

export function LoadTableResult({ answer }: { answer: Respuesta }) {
  const View = tableViewOr(PlainTables);
  return (
    <div class="resultado-calculo" aria-label="TABLA DE SOBRECARGAS">
      <Parameters answer={answer} titulo="Parámetros de losa escogidos para el cálculo" />
      <View answer={answer} />
    </div>
  );
}
