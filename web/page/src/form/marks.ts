// Where a calculation that stopped points: the control the desktop puts the focus on (by flag
// name) with its message, and the values a stop writes into boxes.
import type { Catalogue } from '../core/catalogue';
import type { Respuesta } from '../core/core';

export interface Stop {
  flag: string | null; // the marked control, or none when the desktop leaves the focus
  message: string;
  suggestions: Record<string, string>; // flag -> the text the desktop writes into its box
}

// The flag of a control the calculations name, as the catalogue gives it.
type ControlFlags = Catalogue['controles'];

function flagOfControl(controles: ControlFlags, control: string | null): string | null {
  return control !== null && Object.hasOwn(controles, control)
    ? (controles[control] ?? null)
    : null;
}

function stopOf(
  outcome: {
    mensajes: string[];
    detenido: boolean;
    foco: string | null;
    limpieza?: { textos: Record<string, string> };
  },
  controles: ControlFlags,
): Stop | null {
  if (!outcome.detenido) {
    return null;
  }
  const suggestions: Record<string, string> = {};
  for (const [control, text] of Object.entries(outcome.limpieza?.textos ?? {})) {
    const flag = flagOfControl(controles, control);
    if (flag && text !== '') {
      suggestions[flag] = text;
    }
  }
  return {
    flag: flagOfControl(controles, outcome.foco),
    message: outcome.mensajes[outcome.mensajes.length - 1] ?? '',
    suggestions,
  };
}

// The stop of a calculation, else that of its cost estimate.
export function stopOfAnswer(answer: Respuesta, controles: ControlFlags): Stop | null {
  return stopOf(answer, controles) ?? (answer.costes ? stopOf(answer.costes, controles) : null);
}
