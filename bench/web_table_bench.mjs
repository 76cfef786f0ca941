// The load tables of the browser edition in headless Chromium (run by hand after ./web.sh:
// node bench/web_table_bench.mjs): a choice of the table's form changed (the fire resistance,
// 60 and 90 min in turn, which changes every cell) to the four grids recalculated and painted, and
// to the chart redrawn as well. Medians of repeated runs; the times are taken inside the page
// (performance.now()), from the change's event to the frame after the grids changed.
import { launchChromium, siteUrl } from '../tests/browser/browser.mjs';

const link = '#tabla?chapa=1&fyap=350&fck=30&tramos=3&fuego=90&fyk=500';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchChromium();
const page = await browser.newPage();
await page.goto(siteUrl + link);
await page.waitForSelector('td[data-tabla]');
await page.waitForTimeout(300);

const grids = [];
const charts = [];
for (let run = 0; run < 30; ++run) {
  const fuego = run % 2 === 0 ? '60' : '90';
  const measured = page.evaluate(
    () =>
      new Promise((resolve) => {
        let changed = 0;
        const times = { grids: 0, chart: 0 };
        addEventListener(
          'change',
          (event) => {
            changed = event.timeStamp;
          },
          { once: true, capture: true },
        );
        const observer = new MutationObserver(() => {
          observer.disconnect();
          requestAnimationFrame(() => {
            times.grids = performance.now() - changed;
            // The chart is redrawn in the effect after the grids are painted.
            setTimeout(
              () =>
                requestAnimationFrame(() => {
                  times.chart = performance.now() - changed;
                  resolve(times);
                }),
              0,
            );
          });
        });
        observer.observe(document.querySelector('.cuatro-tablas'), {
          subtree: true,
          childList: true,
          characterData: true,
        });
      }),
  );
  await page.selectOption('select[name="fuego"]', fuego);
  const times = await measured;
  grids.push(times.grids);
  charts.push(times.chart);
}
await browser.close();

console.log(
  `de un cambio a las cuatro tablas recalculadas y pintadas: ${median(grids).toFixed(1)} ms (mediana de ${grids.length}), máximo ${Math.max(...grids).toFixed(1)} ms`,
);
console.log(
  `hasta el gráfico redibujado: ${median(charts).toFixed(1)} ms (mediana de ${charts.length})`,
);
