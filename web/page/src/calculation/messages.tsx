// The program's messages of a calculation, in the order the desktop shows them in its message
// boxes, and the error of a line the core refuses (a value from a link that no list holds). A stop
// at a control still empty is a step still to take, shown as such.
import type { Respuesta, RespuestaError } from '../core/core';
import { isError } from '../core/core';
import type { Stop } from '../form/marks';

export function Messages(props: {
  answer: Respuesta | RespuestaError;
  stop: Stop | null;
  pending: boolean;
  onGoToMarked: () => void; // leads the focus to the marked control
}) {
  const { answer, stop } = props;
  const messages = isError(answer)
    ? [answer.error]
    : [...answer.mensajes, ...(answer.costes?.mensajes ?? [])];
  return (
    <div class="mensajes" aria-live="polite">
      {messages.length > 0 && (
        <ul class={props.pending ? 'pendiente' : stop || isError(answer) ? 'detenido' : 'avisos'}>
          {messages.map((message, index) => (
            <li key={index}>
              <span data-mensaje={index}>{message}</span>
              {stop?.flag && index === messages.length - 1 && (
                <button type="button" class="ir-al-campo" onClick={props.onGoToMarked}>
                  Ir a la casilla
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
