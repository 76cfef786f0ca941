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

// A text's UTF-8 bytes as TextEncoder writes them (a lone surrogate becomes U+FFFD, as in a file
// the browser or Node writes), for the bound functions: embind's own conversion of a text
// swallows the character that follows a lone surrogate.
function korventUtf8Of(text) {
  const given = korventText(text);
  return given instanceof Uint8Array ? given : korventUtf8Encoder.encode(given);
}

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
Module['informe'] = (line, formato) => korventCall('_informe', [korventUtf8Of(line), String(formato)]);
Module['tablaCsv'] = (line) => korventCall('_tablaCsv', [korventUtf8Of(line)]);
Module['leerDatos'] = (text, nombre = 'datos.korvent') =>
  korventCall('_leerDatos', [korventUtf8Of(text), korventUtf8Of(nombre)]);
// The project {nombre, autor, notas} goes into the file when one of its texts is not empty.
Module['guardarDatos'] = (line, proyecto = {}) =>
  korventCall('_guardarDatos', [
    korventUtf8Of(line),
    korventUtf8Of(proyecto.nombre ?? ''),
    korventUtf8Of(proyecto.autor ?? ''),
    korventUtf8Of(proyecto.notas ?? ''),
  ]);
Module['leerProyecto'] = (text, nombre = 'datos.korvent') =>
  korventCall('_leerProyecto', [korventUtf8Of(text), korventUtf8Of(nombre)]);
Module['dibujosInforme'] = (line) => JSON.parse(korventCall('_dibujosInforme', [korventUtf8Of(line)]));
Module['ayudasTabla'] = (line) => JSON.parse(korventCall('_ayudasTabla', [korventUtf8Of(line)]));
Module['catalogo'] = () => JSON.parse(korventCall('_catalogo', []));
// A trap inside the module, for the tests of what follows one.
Module['_trampa'] = () => korventCall('_trampaDePrueba', []);
