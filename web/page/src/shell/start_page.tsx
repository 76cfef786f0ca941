// The start page: the four calculations, as the desktop's chooser offers them, and the panels
// other parts add (the last designs).
import type { Catalogue } from '../core/catalogue';
import { calculos, type KorventCore } from '../core/core';
import { startPanelList } from '../extensions';
import { formularios } from '../form/layouts';

export function StartPage({
  korvent,
  catalogue,
}: {
  korvent: KorventCore | null;
  catalogue: Catalogue;
}) {
  return (
    <div class="inicio">
      <h1>VALDORA KORVENT</h1>
      <p class="presentacion">
        Cálculo de losas mixtas sobre la chapa VALDORA KORVENT (nervios de 60 mm cada 202 mm), en el
        navegador: los mismos resultados que el programa de escritorio, sin instalar nada y sin que
        los datos salgan del ordenador.
      </p>
      <h2>Escoja el cálculo</h2>
      <ul class="eleccion">
        {calculos.map((calculo) => (
          <li key={calculo}>
            <a href={`#${calculo}`}>
              <img src={calculo === 'tabla' ? 'pictures/Losa.png' : 'pictures/Xapa.png'} alt="" />
              <strong>{formularios[calculo].nombreCorto}</strong>
              <span>{formularios[calculo].resumen}</span>
            </a>
          </li>
        ))}
      </ul>
      {startPanelList().map((Panel, index) => (
        <Panel key={index} korvent={korvent} />
      ))}
      <p class="version">Versión {catalogue.version.trim().split(' ').pop()}</p>
    </div>
  );
}
