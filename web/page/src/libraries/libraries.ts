// The chart library and the XLSX writer, from korvent-libraries.js beside the page, loaded the
// first time one of them is needed (a script of the site's own, as its Content-Security-Policy
// allows, also from file://).
import type { Chart } from 'chart.js';
import type writeExcelFile from 'write-excel-file/browser';

export interface Libraries {
  Chart: typeof Chart;
  writeExcelFile: typeof writeExcelFile;
}

declare global {
  interface Window {
    korventLibraries?: Libraries;
  }
}

const file = 'korvent-libraries.js';
let loading: Promise<Libraries> | undefined;

export function libraries(): Promise<Libraries> {
  loading ??= new Promise<Libraries>((resolve, reject) => {
    const script = document.createElement('script');
    script.src = file;
    script.onload = () => {
      if (window.korventLibraries) {
        resolve(window.korventLibraries);
      } else {
        reject(new Error(`${file} no trae las bibliotecas`));
      }
    };
    script.onerror = () => {
      loading = undefined; // another try loads it again
      reject(new Error(`no se pudo cargar ${file}`));
    };
    document.head.append(script);
  });
  return loading;
}
