// The public calls of korvent-core.mjs, added to the module object (emscripten --post-js). Each
// returns its value or throws a KorventError with the program's message; a fault inside the
// module (a trap) is answered the same way and leaves the module ready for the next call.
class KorventError extends Error {
  constructor(message) {
    super(message);
    this.name = 'KorventError';
  }
}

// Calls the bound function `name`; its stack is set back after a trap, so that the next call
// starts clean.
function korventCall(name, args) {
  const stack = stackSave();
  let answer;
  try {
    answer = Module[name](...args);
  } catch (fault) {
    stackRestore(stack);
    throw new KorventError('error inesperado del programa: ' + (fault && fault.message ? fault.message : String(fault)));
  }
  if ('error' in answer) {
    throw new KorventError(answer.error);
  }
  return answer.ok;
}

// A text as given, or its UTF-8 bytes in a Uint8Array (a file's bytes as read).
function korventText(text) {
  return text instanceof Uint8Array ? text : String(text);
}

Module['KorventError'] = KorventError;
// The answer of lote, UTF-8 bytes in the module's memory, as text.
const korventUtf8 = new TextDecoder();

Module['lote'] = (text) => korventUtf8.decode(korventCall('_lote', [korventText(text)]));
Module['informe'] = (line, formato) => korventCall('_informe', [String(line), String(formato)]);
Module['tablaCsv'] = (line) => korventCall('_tablaCsv', [String(line)]);
Module['leerDatos'] = (text, nombre = 'datos.korvent') =>
  korventCall('_leerDatos', [korventText(text), String(nombre)]);
// The project {nombre, autor, notas} goes into the file when one of its texts is not empty.
Module['guardarDatos'] = (line, proyecto = {}) =>
  korventCall('_guardarDatos', [
    String(line),
    String(proyecto.nombre ?? ''),
    String(proyecto.autor ?? ''),
    String(proyecto.notas ?? ''),
  ]);
Module['leerProyecto'] = (text, nombre = 'datos.korvent') =>
  korventCall('_leerProyecto', [korventText(text), String(nombre)]);
Module['dibujosInforme'] = (line) => JSON.parse(korventCall('_dibujosInforme', [String(line)]));
Module['ayudasTabla'] = (line) => JSON.parse(korventCall('_ayudasTabla', [String(line)]));
Module['catalogo'] = () => JSON.parse(korventCall('_catalogo', []));
// A trap inside the module, for the tests of what follows one.
Module['_trampa'] = () => korventCall('_trampaDePrueba', []);
