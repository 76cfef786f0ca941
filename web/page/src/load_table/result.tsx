// The results of TABLA DE SOBRECARGAS: the parameters and the four tables, drawn by the view
// registered through extensions.ts (the coloured grids).
import type { Respuesta } from '../core/core';
import { Parameters } from '../calculation/result_parts';
import { registeredTableView } from '../extensions';

export function LoadTableResult({ answer }: { answer: Respuesta }) {
  const View = registeredTableView();
  return (
    <div class="resultado-calculo" aria-label="TABLA DE SOBRECARGAS">
      <Parameters answer={answer} titulo="Parámetros de losa escogidos para el cálculo" />
      {View && <View answer={answer} />}
    </div>
  );
}
