// The key filter of the numeric boxes, as the desktop's: digits, the comma and the point pass,
// every other character is dropped; a form that reads the point turns a comma into a point, the
// maximum-load form a point into a comma. Applied to typed and pasted text alike.
import type { DecimalKey } from './layouts';

export function filterNumericText(text: string, mode: DecimalKey): string {
  if (mode === 'ninguno') {
    return text;
  }
  let kept = '';
  for (const character of text) {
    if (character >= '0' && character <= '9') {
      kept += character;
    } else if (character === ',' || character === '.') {
      kept += mode === 'punto' ? '.' : ',';
    }
  }
  return kept;
}
