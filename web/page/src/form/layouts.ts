// The input forms of the four calculations as the desktop lays them out: their titles, frames and
// captions, the unit of each box, its length and key filter. The options themselves (their
// order, choice lists and texts) come from the core's catalogue.
import type { Calculo } from '../core/core';

// How a box filters typed keys: most forms turn a comma into a point; the maximum-load form turns
// a point into a comma; its depth box filters nothing.
export type DecimalKey = 'punto' | 'coma' | 'ninguno';

export interface Campo {
  nombre: string; // the flag name, the `name` of its control
  etiqueta: string;
  unidad?: string;
  ayuda?: string; // the desktop's tool tip
  longitud?: number; // the box's most characters
}

export interface Grupo {
  titulo: string;
  campos: Campo[];
  opcional?: string; // for a group the calculation may go without: what it adds
}

export interface Formulario {
  calculo: Calculo;
  titulo: string; // the title band of the desktop form
  nombreCorto: string;
  resumen: string;
  teclas: DecimalKey;
  grupos: Grupo[];
  coeficientes: string; // the picture of the partial factors and admissible deflections used
}

const chapa: Grupo = {
  titulo: 'Características de Chapa',
  campos: [
    { nombre: 'chapa', etiqueta: 'Espesor bruto de la chapa (tp)' },
    { nombre: 'fyap', etiqueta: 'Límite elástico de la chapa (fyap)' },
  ],
};

const pavimento: Grupo = {
  titulo: 'Características del Pavimento',
  campos: [
    { nombre: 'pavimento', etiqueta: 'Peso Propio del Pavimento', unidad: 'kN/m²', longitud: 4 },
  ],
};

const edificio: Grupo = {
  titulo: 'Características del Edificio',
  campos: [{ nombre: 'edificio', etiqueta: 'Tipo de Edificio según ENV 1991-1' }],
};

const tramos: Campo = { nombre: 'tramos', etiqueta: 'Número de Tramos' };
const luz: Campo = {
  nombre: 'luz',
  etiqueta: 'Luz (L)',
  unidad: 'm',
  ayuda: 'L útiles entre 1 m y 5 m',
  longitud: 5,
};
const canto = (etiqueta: string): Campo => ({
  nombre: 'canto',
  etiqueta,
  unidad: 'mm',
  ayuda: 'H comprendida entre 110-180 mm',
});

// The lost-formwork forms share their slab: their captions are shorter than the single case's.
const losaEncofrado: Grupo = {
  titulo: 'Características de Losa',
  campos: [
    tramos,
    luz,
    canto('Canto total (H)'),
    { nombre: 'fck', etiqueta: 'Hormigón (fck)' },
    { nombre: 'fuego', etiqueta: 'Resistencia al Fuego' },
    { nombre: 'fyk', etiqueta: 'Acero de armar (fyk)' },
  ],
};
const chapaEncofrado: Grupo = {
  titulo: 'Características de Chapa',
  campos: [
    { nombre: 'chapa', etiqueta: 'Espesor bruto (tp)' },
    { nombre: 'fyap', etiqueta: 'Límite elástico (fyap)' },
  ],
};
const flecha: Grupo = {
  titulo: 'Flecha admisible',
  campos: [
    { nombre: 'flecha', etiqueta: 'Flecha máxima = L /', ayuda: 'Ratio de flecha', longitud: 4 },
  ],
};

export const formularios: Record<Calculo, Formulario> = {
  caso: {
    calculo: 'caso',
    titulo: 'CÁLCULO DE UN CASO PARTICULAR',
    nombreCorto: 'CASO PARTICULAR',
    resumen: 'Losa mixta: sobrecarga máxima, apuntalamiento, armaduras y coste por m².',
    teclas: 'punto',
    coeficientes: 'Coef.png',
    grupos: [
      chapa,
      {
        titulo: 'Características de Losa',
        campos: [
          luz,
          tramos,
          { nombre: 'fck', etiqueta: 'Resistencia Característica del hormigón (fck)' },
          canto('Altura total de losa (H)'),
          { nombre: 'fuego', etiqueta: 'Estabilidad al Fuego (R)' },
          { nombre: 'fyk', etiqueta: 'Límite elástico de la armadura (fyk)' },
        ],
      },
      pavimento,
      edificio,
      {
        titulo: 'COSTE DE MATERIALES',
        opcional: 'Con los tres precios, el coste orientativo de la losa por m².',
        campos: [
          { nombre: 'coste-chapa', etiqueta: 'Coste Chapa:', unidad: '€/kg', longitud: 6 },
          { nombre: 'coste-armadura', etiqueta: 'Coste Acero Armar:', unidad: '€/kg', longitud: 6 },
          { nombre: 'coste-hormigon', etiqueta: 'Coste Hormigón:', unidad: '€/m³', longitud: 6 },
        ],
      },
    ],
  },
  tabla: {
    calculo: 'tabla',
    titulo: 'CÁLCULO DE TABLAS DE SOBRECARGAS Y ARMADURAS',
    nombreCorto: 'TABLA DE SOBRECARGAS',
    resumen: 'Tablas de sobrecarga y armaduras para luces de 2 a 5 m y cantos de 120 a 180 mm.',
    teclas: 'punto',
    coeficientes: 'Coef.png',
    grupos: [
      chapa,
      {
        titulo: 'Características de Losa',
        campos: [
          { nombre: 'fck', etiqueta: 'Resistencia Característica del hormigón (fck)' },
          { nombre: 'fuego', etiqueta: 'Estabilidad al Fuego (R)' },
          { nombre: 'fyk', etiqueta: 'Límite elástico de armadura (fyk)' },
          tramos,
        ],
      },
    ],
  },
  encofrado: {
    calculo: 'encofrado',
    titulo: 'CÁLCULO DEL FORJADO COMO ENCOFRADO PERDIDO',
    nombreCorto: 'ENCOFRADO PERDIDO',
    resumen: 'La chapa como encofrado perdido: armaduras de los nervios para una sobrecarga dada.',
    teclas: 'punto',
    coeficientes: 'CoefEP.png',
    grupos: [
      chapaEncofrado,
      losaEncofrado,
      pavimento,
      edificio,
      flecha,
      {
        titulo: 'Sobrecarga de Uso (sin mayorar)',
        campos: [
          {
            nombre: 'sobrecarga',
            etiqueta: 'Q',
            unidad: 'kN/m²',
            ayuda: 'Sobrecarga, Q',
            longitud: 5,
          },
        ],
      },
    ],
  },
  sobrecarga: {
    calculo: 'sobrecarga',
    titulo: 'CÁLCULO DE LA SOBRECARGA MÁXIMA ENCOFRADO PERDIDO',
    nombreCorto: 'SOBRECARGA MÁXIMA',
    resumen: 'La chapa como encofrado perdido: sobrecarga máxima con las armaduras dadas.',
    teclas: 'coma',
    coeficientes: 'CoefEP.png',
    grupos: [
      chapaEncofrado,
      losaEncofrado,
      pavimento,
      edificio,
      flecha,
      {
        titulo: 'Armado a colocar',
        campos: [
          { nombre: 'aneg', etiqueta: 'Negativos', unidad: 'mm²/m', longitud: 6 },
          {
            nombre: 'diametro',
            etiqueta: 'Positivos φ',
            unidad: 'mm/onda',
            ayuda: 'entre 6 y 25 mm',
            longitud: 2,
          },
        ],
      },
    ],
  },
};

// The key filter of a box of `calculo`: the maximum-load form's depth list filters nothing.
export function decimalKeyOf(calculo: Calculo, nombre: string): DecimalKey {
  const form = formularios[calculo];
  return form.teclas === 'coma' && nombre === 'canto' ? 'ninguno' : form.teclas;
}

// The texts the desktop's option buttons show for the number of spans, and their sketches.
export const tramosOpciones: Record<string, { texto: string; ayuda: string; dibujo: string }> = {
  '1': { texto: 'Simple', ayuda: '1 Tramo', dibujo: '1TRAM.png' },
  '2': { texto: 'Doble', ayuda: '2 Tramos Continuos', dibujo: '2TRAMS.png' },
  '3': { texto: 'Triple', ayuda: '3 o más Tramos Continuos', dibujo: '3TRAMS.png' },
};
