// The chart of the load table (the desktop's "Gráfico" window), drawn by Chart.js on a canvas
// once the library has loaded: one line per depth, the propped points as yellow squares, the
// point's text on hover. The
// keyboard reaches it too: the canvas is one stop of the Tab key, the arrows walk its points and
// the text of the point reached is shown and read out.
import type { Chart, ChartDataset, TooltipItem } from 'chart.js';
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import type { Respuesta } from '../core/core';
import { type Libraries, libraries } from '../libraries/libraries';
import { type ChartPoint, type LoadChartData, loadChartData } from './chart_series';

// One colour per depth, 120 to 180 mm, as the desktop's chart: told apart in black-and-white
// print by their lightness as well.
const depthColours = ['#1f3a93', '#d62728', '#2ca02c', '#9467bd', '#ff7f0e', '#17becf', '#555555'];
const proppedColour = '#FFFF00';

type Line = ChartDataset<'line', (number | null | { x: string; y: number })[]>;

// The chart's point of each dataset's value: the series' points by row, the propped ones in order.
export interface DrawnChart {
  datasets: Line[];
  points: ChartPoint[][]; // by dataset, by index of its data
}

export function drawnChart(data: LoadChartData): DrawnChart {
  const datasets: Line[] = [];
  const points: ChartPoint[][] = [];
  data.series.forEach((series, c) => {
    if (series.puntos.length === 0) {
      return; // named in the note under the title
    }
    const byRow: ChartPoint[] = [];
    const values: (number | null)[] = data.luces.map(() => null);
    for (const point of series.puntos) {
      values[point.fila] = point.carga;
      byRow[point.fila] = point;
    }
    const colour = depthColours[c % depthColours.length] ?? '#000';
    datasets.push({
      label: series.nombre,
      data: values,
      borderColor: colour,
      backgroundColor: colour,
      borderWidth: 2,
      pointRadius: 3,
      pointHoverRadius: 5,
      spanGaps: false,
    });
    points.push(byRow);
  });
  const propped = data.series.flatMap((series) => series.puntos.filter((p) => p.puntal));
  datasets.push({
    label: data.nombrePuntal,
    data: propped.map((p) => ({ x: p.luz, y: p.carga })),
    showLine: false,
    order: -1, // drawn over the lines
    pointStyle: 'rect',
    pointRadius: 5,
    pointHoverRadius: 7,
    backgroundColor: proppedColour,
    borderColor: '#000',
    borderWidth: 1,
  });
  points.push(propped);
  return { datasets, points };
}

function describe(data: LoadChartData): string {
  return `Gráfico de la ${data.titulo}: ${data.ejeCarga} frente a ${data.ejeLuz}, una línea por canto; los puntos con 1 PUNTAL en amarillo. Con el foco en el gráfico, las flechas recorren sus puntos.`;
}

// The library, or why it could not be loaded, once it is there.
function useLibraries(): Libraries | string | null {
  const [loaded, setLoaded] = useState<Libraries | string | null>(window.korventLibraries ?? null);
  useEffect(() => {
    if (loaded === null) {
      libraries().then(setLoaded, (fault: unknown) =>
        setLoaded(fault instanceof Error ? fault.message : String(fault)),
      );
    }
  }, [loaded]);
  return loaded;
}

export function LoadChart({ answer }: { answer: Respuesta }) {
  const library = useLibraries();
  return typeof library === 'object' && library !== null ? (
    <DrawnLoadChart answer={answer} library={library} />
  ) : (
    <p class="cargando">
      {library === null ? 'Cargando el gráfico…' : `No se pudo dibujar el gráfico: ${library}`}
    </p>
  );
}

function DrawnLoadChart({ answer, library }: { answer: Respuesta; library: Libraries }) {
  const data = useMemo(() => loadChartData(answer), [answer]);
  const canvas = useRef<HTMLCanvasElement>(null);
  const chart = useRef<Chart<'line', (number | null | { x: string; y: number })[], string> | null>(
    null,
  );
  const drawn = useRef<DrawnChart | null>(null);
  const [reached, setReached] = useState({ dataset: -1, index: -1, text: '' });

  useEffect(() => {
    if (!canvas.current) {
      return undefined;
    }
    const made = drawnChart(data);
    drawn.current = made;
    const lines = (item: TooltipItem<'line'>) =>
      (made.points[item.datasetIndex]?.[item.dataIndex]?.texto ?? '').split('\n');
    const title = [data.subtitulo, ...(data.nota ? [data.nota] : [])];
    if (chart.current) {
      chart.current.data.labels = data.luces;
      chart.current.data.datasets = made.datasets;
      chart.current.options.plugins!.subtitle!.text = title;
      chart.current.options.plugins!.tooltip!.callbacks!.label = lines;
      chart.current.update('none');
      return undefined;
    }
    chart.current = new library.Chart(canvas.current, {
      type: 'line',
      data: { labels: data.luces, datasets: made.datasets },
      options: {
        locale: 'es-ES',
        animation: false,
        responsive: true,
        maintainAspectRatio: false,
        interaction: { mode: 'nearest', intersect: true },
        scales: {
          x: { type: 'category', offset: true, title: { display: true, text: data.ejeLuz } },
          y: {
            beginAtZero: true,
            grace: '5%',
            ticks: { precision: 0 },
            title: { display: true, text: data.ejeCarga },
          },
        },
        plugins: {
          title: { display: true, text: data.titulo, font: { size: 15, weight: 'bold' } },
          subtitle: { display: true, text: title, padding: { bottom: 8 } },
          legend: {
            position: 'right',
            labels: { sort: (a, b) => (a.datasetIndex ?? 0) - (b.datasetIndex ?? 0) },
          },
          // A propped point lies on its line: its text once.
          tooltip: {
            displayColors: false,
            filter: (item, index, items) =>
              items.findIndex((other) => lines(other).join() === lines(item).join()) === index,
            callbacks: { title: () => '', label: lines },
          },
        },
      },
    });
    (canvas.current as HTMLCanvasElement & { korventChart?: unknown }).korventChart = chart.current;
    return undefined;
  }, [data, library]);
  useEffect(
    () => () => {
      chart.current?.destroy();
      chart.current = null;
    },
    [],
  );

  // The arrows: left and right along the points of a line, up and down between the lines.
  const onKeyDown = (event: KeyboardEvent) => {
    const made = drawn.current;
    const shown = chart.current;
    if (!made || !shown) {
      return;
    }
    const lines = made.points.length - 1; // the last dataset repeats the propped points
    const filled = (d: number) =>
      made.points[d]?.map((p, i) => (p ? i : -1)).filter((i) => i >= 0) ?? [];
    let { dataset, index } = reached;
    if (event.key === 'Escape') {
      shown.tooltip?.setActiveElements([], { x: 0, y: 0 });
      shown.update('none');
      setReached({ dataset: -1, index: -1, text: '' });
      return;
    }
    if (!['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(event.key) || lines <= 0) {
      return;
    }
    event.preventDefault();
    if (dataset < 0) {
      dataset = 0;
      index = filled(0)[0] ?? -1;
    } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      dataset = (dataset + (event.key === 'ArrowDown' ? 1 : lines - 1)) % lines;
      const indices = filled(dataset);
      index = indices.reduce(
        (best, i) => (Math.abs(i - index) < Math.abs(best - index) ? i : best),
        indices[0] ?? -1,
      );
    } else {
      const indices = filled(dataset);
      const at = indices.indexOf(index) + (event.key === 'ArrowRight' ? 1 : -1);
      index = indices[Math.min(indices.length - 1, Math.max(0, at))] ?? -1;
    }
    const point = made.points[dataset]?.[index];
    if (!point) {
      return;
    }
    const active = [{ datasetIndex: dataset, index }];
    shown.setActiveElements(active);
    shown.tooltip?.setActiveElements(active, { x: 0, y: 0 });
    shown.update('none');
    setReached({ dataset, index, text: point.texto });
  };

  return (
    <figure class="grafico-carga">
      <div class="lienzo-grafico">
        <canvas
          ref={canvas}
          class="grafico"
          role="img"
          aria-label={describe(data)}
          tabIndex={0}
          onKeyDown={onKeyDown}
        />
      </div>
      <p class="solo-lectores" aria-live="polite">
        {reached.text}
      </p>
    </figure>
  );
}
