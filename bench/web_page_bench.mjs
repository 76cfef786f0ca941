// The page of the browser edition in headless Chromium (run by hand after ./web.sh:
// node bench/web_page_bench.mjs): a link opened to its first calculated result painted, a
// keystroke in a single-case box to its new result painted, and the size of what the page loads.
// Medians of repeated runs; the times are taken inside the page (performance.now()).
import { statSync } from 'node:fs';
import path from 'node:path';

import { launchChromium, sitePath, siteUrl } from '../tests/browser/browser.mjs';

const link =
  '#caso?chapa=0.8&fyap=280&fck=25&tramos=3&canto=150&luz=3&pavimento=1&fuego=60&edificio=AB&fyk=500';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Installed before the page's own script: the time of the first frame after a result is shown.
function watchResults() {
  window.korventBench = { first: null };
  const whenPainted = (record) =>
    requestAnimationFrame(() => {
      record(performance.now());
    });
  new MutationObserver(() => {
    const shown = document.querySelector('[data-campo="lblQmàx"]');
    if (shown && window.korventBench.first === null) {
      window.korventBench.first = 0;
      whenPainted((t) => {
        window.korventBench.first = t;
      });
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const browser = await launchChromium();
const opening = [];
for (let run = 0; run < 15; ++run) {
  const page = await browser.newPage();
  await page.addInitScript(watchResults);
  await page.goto(siteUrl + link);
  await page.waitForFunction(() => window.korventBench.first > 0);
  opening.push(await page.evaluate(() => window.korventBench.first));
  await page.close();
}

// A key typed into the span box: from the key's event to the new results in the page. The page
// calculates in the animation frame after the key, so the results are painted at the end of the
// frame in which they are put in.
const page = await browser.newPage();
await page.goto(siteUrl + link);
await page.waitForSelector('[data-campo="lblQmàx"]');
await page.click('[name="luz"]');
await page.keyboard.press('End');
await page.keyboard.type('.5');
await page.waitForTimeout(100);
await page.evaluate(() => {
  window.korventKeys = { pressed: 0, times: [] };
  addEventListener(
    'keydown',
    (event) => {
      window.korventKeys.pressed = event.timeStamp;
    },
    { capture: true },
  );
  new MutationObserver(() => {
    const pressed = window.korventKeys.pressed;
    if (pressed) {
      window.korventKeys.pressed = 0;
      window.korventKeys.times.push(performance.now() - pressed);
    }
  }).observe(document.querySelector('.resultados'), {
    subtree: true,
    childList: true,
    characterData: true,
  });
});
const kKeys = 40;
for (let run = 0; run < kKeys; ++run) {
  // "3.5" and "3." (3 m) in turn: each a new maximum load.
  await page.keyboard.press(run % 2 === 0 ? 'Backspace' : '5');
  await page.waitForFunction((n) => window.korventKeys.times.length === n, run + 1);
}
const keystrokes = await page.evaluate(() => window.korventKeys.times);
await browser.close();

const size = (file) => statSync(path.join(sitePath, file)).size;
const loaded = ['korvent-wasm.js', 'korvent.js', 'korvent-libraries.js', 'korvent.css'];
const kB = (file) => `${file} ${(size(file) / 1e3).toFixed(1)} kB`;
console.log(
  `del enlace abierto al primer resultado pintado: ${median(opening).toFixed(1)} ms (mediana de ${opening.length})`,
);
console.log(
  `de una tecla al nuevo resultado pintado: ${median(keystrokes).toFixed(1)} ms (mediana de ${keystrokes.length}), máximo ${Math.max(...keystrokes).toFixed(1)} ms`,
);
console.log(
  `scripts (con el núcleo) + hoja de estilo: ${(loaded.reduce((sum, file) => sum + size(file), 0) / 1e6).toFixed(2)} MB (${loaded.map(kB).join(', ')}); korvent-core.mjs aparte ${(size('korvent-core.mjs') / 1e6).toFixed(2)} MB`,
);
