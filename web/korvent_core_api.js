// The public calls of korvent-core.mjs, added to the module object (emscripten --post-js). Each
// returns its value or throws a KorventError with the program's message; a fault inside the
// module (a trap) is answered the same way and leaves the module ready for the next call.
class KorventError extends Error {
  constructor(message) {
    super(message);
    this.name = 'KorventError';
  }
}

// Runs `call`; the stack is set back after a trap, so that the next call starts clean.
function korventGuarded(call) {
  const stack = stackSave();
  try {
    return call();
  } catch (fault) {
    stackRestore(stack);
    throw new KorventError('error inesperado del programa: ' + (fault && fault.message ? fault.message : String(fault)));
  }
}

// Calls the bound function `name`.
function korventCall(name, args) {
  const answer = korventGuarded(() => Module[name](...args));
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
const korventUtf8 = new TextDecoder();
const korventUtf8Encoder = new TextEncoder();

// lote through the module's plain functions: the input written as UTF-8 straight into the
// module's memory (a text takes at most 3 bytes a UTF-16 unit), the answer decoded from it.
// HEAPU8 is read after each call that can grow the memory.
function korventLote(text) {
  let answered;
  const bytes = korventGuarded(() => {
    let size;
    if (text instanceof Uint8Array) {
      size = text.length;
      const input = _korvent_lote_entrada(size);
      HEAPU8.set(text, input);
    } else {
      const room = 3 * text.length;
      const input = _korvent_lote_entrada(room);
      size = korventUtf8Encoder.encodeInto(text, HEAPU8.subarray(input, input + room)).written;
    }
    answered = _korvent_lote(size);
    const answer = _korvent_lote_respuesta();
    return korventUtf8.decode(HEAPU8.subarray(answer, answer + _korvent_lote_bytes()));
  });
  if (!answered) {
    throw new KorventError(bytes);
  }
  return bytes;
}

Module['lote'] = (text) => korventLote(korventText(text));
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
