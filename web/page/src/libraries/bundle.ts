// The libraries the first result does not need, in their own script (korvent-libraries.js) that
// the page loads the first time it draws a chart or writes a workbook: the page's own script
// stays small, and opens a link to its first result sooner.
import {
  CategoryScale,
  Chart,
  Legend,
  LinearScale,
  LineController,
  LineElement,
  PointElement,
  SubTitle,
  Title,
  Tooltip,
} from 'chart.js';
import writeExcelFile from 'write-excel-file/browser';

Chart.register(
  CategoryScale,
  LinearScale,
  LineController,
  LineElement,
  PointElement,
  Legend,
  Tooltip,
  Title,
  SubTitle,
);

window.korventLibraries = { Chart, writeExcelFile };
