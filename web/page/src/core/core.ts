// The calls of the core module as the page uses them. The page never computes a figure: every
// text it shows is a `resultado` of `lote`, as korvent-cli writes it.
import createKorventCore from 'korvent-core';
import gzippedWasm from 'korvent-wasm';

import type { Catalogue } from './catalogue';

export interface KorventCore {
  lote(text: string | Uint8Array): string;
  informe(line: string, formato: 'txt' | 'rtf'): Uint8Array;
  tablaCsv(line: string): Uint8Array;
  leerDatos(text: string | Uint8Array, nombre?: string): string;
  guardarDatos(line: string, proyecto?: Proyecto): Uint8Array;
  leerProyecto(text: string | Uint8Array, nombre?: string): Proyecto;
  dibujosInforme(line: string): { posicion: number; fichero: string }[];
  ayudasTabla(line: string): string[][];
  catalogo(): Catalogue;
  KorventError: new (message: string) => Error;
}

// The project a design belongs to, as design files carry it.
export interface Proyecto {
  nombre: string;
  autor: string;
  notas: string;
}

// The name of a calculation, as `lote` and the routes write it.
export type Calculo = 'caso' | 'tabla' | 'encofrado' | 'sobrecarga';
export const calculos: readonly Calculo[] = ['caso', 'tabla', 'encofrado', 'sobrecarga'];

// The inputs of a design: flag name (without dashes) to the text the user picked or typed.
// An empty box or a list with no choice has no entry.
export type Entradas = Readonly<Record<string, string>>;

// What the controls of a form are left holding after a stop: boxes emptied or written, lists
// cleared (by control name).
export interface Limpieza {
  textos: Record<string, string>;
  listas: string[];
}

interface Desenlace {
  mensajes: string[];
  detenido: boolean;
  foco: string | null;
  limpieza?: Limpieza;
}

// One cell of the load tables, as `celdas` gives it.
export interface Celda {
  estado: 'normal' | 'puntal' | 'aislamiento' | 'vacia' | 'sinsolucion';
  frmResultSobreQ: string;
  frmArmNeg: string;
  frmPositius: string;
  frmApos: string;
  criterio?: string;
}

export interface Costes extends Desenlace {
  MSFlexGrid1?: string[][];
  MSFlexGrid2?: string[];
}

// The answer of `lote` for one line: a calculation's object, or the error of a line that is no
// call.
export interface Respuesta extends Desenlace {
  linea: number;
  estado: Record<string, unknown>;
  resultado: Record<string, unknown>;
  filaCentralVisible?: boolean;
  celdas?: Celda[][];
  costes?: Costes;
}
export interface RespuestaError {
  linea: number;
  error: string;
}

let loaded: Promise<KorventCore> | undefined;

// The bytes of base64 text, by the browser's own decoder where it has one.
function bytesOf(base64: string): Uint8Array<ArrayBuffer> {
  const fromBase64 = (Uint8Array as { fromBase64?: (text: string) => Uint8Array<ArrayBuffer> })
    .fromBase64;
  if (fromBase64) {
    return fromBase64(base64);
  }
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

// The core's wasm as the browser inflates it (no request: the bytes are in the script), read as a
// wasm response so that the browser compiles it while it is still being inflated.
function wasmResponse(): Response {
  const inflated = new Blob([bytesOf(gzippedWasm)])
    .stream()
    .pipeThrough(new DecompressionStream('gzip'));
  return new Response(inflated, { headers: { 'Content-Type': 'application/wasm' } });
}

// The core, loaded once.
export function core(): Promise<KorventCore> {
  loaded ??= new Promise<KorventCore>((resolve, reject) => {
    createKorventCore({
      instantiateWasm(imports, receiveInstance) {
        WebAssembly.instantiateStreaming(wasmResponse(), imports).then(
          (result) => receiveInstance(result.instance, result.module),
          reject,
        );
        return {};
      },
    }).then(resolve, reject);
  });
  return loaded;
}

// The `lote` line of a calculation with its inputs, keys in the order given; an input named
// "calculo" (from a link) cannot change the calculation.
export function loteLine(calculo: Calculo, entradas: Entradas): string {
  const inputs = Object.entries(entradas).filter(([name]) => name !== 'calculo');
  return JSON.stringify({ calculo, ...Object.fromEntries(inputs) });
}

// Runs one line through `lote`.
export function calculate(korvent: KorventCore, line: string): Respuesta | RespuestaError {
  return JSON.parse(korvent.lote(line + '\n')) as Respuesta | RespuestaError;
}

export function isError(answer: Respuesta | RespuestaError): answer is RespuestaError {
  return 'error' in answer;
}
