// The program's messages of a calculation, in the order the desktop shows them in its message
// boxes, and the error of a line the core refuses (a value from a link that no list holds).
import type { Respuesta, RespuestaError } from '../core/core';
import { isError } from '../core/core';
import type { Stop } from '../form/marks';

export function Messages({ answer, stop }: { answer: Respuesta | RespuestaError; stop: Stop | null }) {
  const messages = isError(answer) ? [answer.error] : [...answer.mensajes, ...(answer.costes?.mensajes ?? [])];
  return (
    <div class="mensajes" aria-live="polite">
      {messages.length > 0 && (
        <ul class={stop || isError(answer) ? 'detenido' : 'avisos'}>
          {messages.map((message, index) => (
            <li key={index} data-mensaje={index}>
              {message}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
