// Where a calculation that stopped points: the control the desktop puts the focus on (by flag
// name) with its message, and the values a stop writes into boxes.
import type { Respuesta } from '../core/core';
import { flagOfControl } from './layouts';

export interface Stop {
  flag: string | null; // the marked control, or none when the desktop leaves the focus
  message: string;
  suggestions: Record<string, string>; // flag -> the text the desktop writes into its box
}

function stopOf(outcome: {
  mensajes: string[];
  detenido: boolean;
  foco: string | null;
  limpieza?: { textos: Record<string, string> };
}): Stop | null {
  if (!outcome.detenido) {
    return null;
  }
  const suggestions: Record<string, string> = {};
  for (const [control, text] of Object.entries(outcome.limpieza?.textos ?? {})) {
    const flag = flagOfControl(control);
    if (flag && text !== '') {
      suggestions[flag] = text;
    }
  }
  return {
    flag: flagOfControl(outcome.foco),
    message: outcome.mensajes[outcome.mensajes.length - 1] ?? '',
    suggestions,
  };
}

// The stop of a calculation, else that of its cost estimate.
export function stopOfAnswer(answer: Respuesta): Stop | null {
  return stopOf(answer) ?? (answer.costes ? stopOf(answer.costes) : null);
}
