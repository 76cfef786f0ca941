// The cost estimate as frmCostos shows it: the table of quantities, unit prices and subtotals,
// and the total. Each cell carries `data-campo` = its path in the answer ("costes.MSFlexGrid1.1.5").
import type { Costes } from '../core/core';

export function CostTable({ costes }: { costes: Costes }) {
  if (costes.detenido || !costes.MSFlexGrid1 || !costes.MSFlexGrid2) {
    return null;
  }
  const [headings, ...rows] = costes.MSFlexGrid1;
  return (
    <div class="costes">
      <h3>COSTE ORIENTATIVO DE LA LOSA (€/m²)</h3>
      <table>
        <thead>
          <tr>
            {headings?.map((text, c) => (
              <th key={c} scope="col" data-campo={`costes.MSFlexGrid1.0.${c}`}>
                {text}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row, r) => (
            <tr key={r}>
              {row.map((text, c) =>
                c === 0 ? (
                  <th key={c} scope="row" data-campo={`costes.MSFlexGrid1.${r + 1}.${c}`}>
                    {text}
                  </th>
                ) : (
                  <td key={c} data-campo={`costes.MSFlexGrid1.${r + 1}.${c}`}>
                    {text}
                  </td>
                ),
              )}
            </tr>
          ))}
        </tbody>
        <tfoot>
          <tr>
            {costes.MSFlexGrid2.map((text, c) =>
              c === 0 ? (
                <th key={c} scope="row" colSpan={5} data-campo={`costes.MSFlexGrid2.${c}`}>
                  {text}
                </th>
              ) : (
                <td key={c} data-campo={`costes.MSFlexGrid2.${c}`}>
                  {text}
                </td>
              ),
            )}
          </tr>
        </tfoot>
      </table>
    </div>
  );
}
