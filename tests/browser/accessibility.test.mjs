// axe-core (from node_modules, put into the page through the DevTools protocol: nothing is fetched)
// finds no serious or critical fault on any route, with the report, the tables and the chart
// shown and the project dialog open.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { loadTable, lostFormwork, maximumLoad, singleCase } from '../web/korvent.mjs';
import { launchChromium, openPage, settled } from './browser.mjs';
import { hashOf } from './downloads.mjs';

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

async function seriousFindings(page) {
  await page.evaluate(axeSource);
  const results = await page.evaluate(() =>
    window.axe.run(document, { resultTypes: ['violations'] }),
  );
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map(
      (v) =>
        `${v.id}: ${v.help} (${v.nodes
          .map((n) => n.target.join(' '))
          .slice(0, 3)
          .join(', ')})`,
    );
}

const routes = [
  ['la página de inicio', '', null],
  [
    'caso, con su informe',
    hashOf({
      ...singleCase,
      'coste-chapa': '1,5',
      'coste-armadura': '0.9',
      'coste-hormigon': '85',
    }),
    '[data-accion="ver-informe"]',
  ],
  ['caso detenido', '#caso?luz=40', null],
  ['tabla', hashOf(loadTable), null],
  ['encofrado, con su informe', hashOf(lostFormwork), '[data-accion="ver-informe"]'],
  ['sobrecarga, con su informe', hashOf(maximumLoad), '[data-accion="ver-informe"]'],
  ['las propiedades del proyecto', '#tabla', '[data-accion="proyecto"]'],
];

for (const [name, hash, click] of routes) {
  test(`axe-core: ${name}`, async () => {
    const { page } = await openPage(browser, hash);
    await settled(page);
    if (click) {
      await page.click(click);
      await settled(page);
    }
    assert.deepEqual(await seriousFindings(page), []);
    await page.close();
  });
}
