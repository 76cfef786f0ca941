// A report as the desktop's report window shows it: its text, from the core's plain-text report,
// with the program's pictures placed where the core places them (a character count, CR and LF one
// each).
import type { KorventCore } from '../core/core';

export type ReportPiece = { texto: string } | { dibujo: string };

const decoder = new TextDecoder();

export function reportPieces(korvent: KorventCore, line: string): ReportPiece[] {
  const text = decoder.decode(korvent.informe(line, 'txt'));
  const characters = Array.from(text);
  const pieces: ReportPiece[] = [];
  let done = 0;
  for (const mark of korvent.dibujosInforme(line)) {
    const at = Math.min(mark.posicion, characters.length);
    pieces.push({ texto: characters.slice(done, at).join('') });
    pieces.push({ dibujo: mark.fichero });
    done = at;
  }
  pieces.push({ texto: characters.slice(done).join('') });
  // The window shows line breaks, not the file's CR LF.
  return pieces.map((piece) =>
    'texto' in piece ? { texto: piece.texto.replace(/\r\n/g, '\n') } : piece,
  );
}
