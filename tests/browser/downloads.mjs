// What the tests of the page's files share: a download caught as its bytes, the files korvent-cli
// saves for the same inputs, the address of a design, and the text of a printed PDF.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { argsOf, cli, inTemporaryFolder, path, writeFileSync } from '../web/korvent.mjs';

// The bytes of the download that a click on `selector` starts, and its file name.
export async function downloaded(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The file korvent-cli saves with --informe NAME for `call`.
export function cliFile(call, name, extra = []) {
  return inTemporaryFolder((folder) => {
    const file = path.join(folder, name);
    const run = cli([...argsOf(call), ...extra, '--informe', file]);
    if (run.status !== 0) {
      throw new Error(run.stderr);
    }
    return readFileSync(file);
  });
}

export function hashOf(call) {
  const { calculo, ...flags } = call;
  return `#${calculo}?${new URLSearchParams(flags)}`;
}

// The text of a PDF, page by page, and the size of its pages, by poppler's tools.
export function pdfText(pdf) {
  return inTemporaryFolder((folder) => {
    const file = path.join(folder, 'informe.pdf');
    writeFileSync(file, pdf);
    const text = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    const info = spawnSync('pdfinfo', [file], { encoding: 'utf8' });
    return { pages: text.stdout.split('\f').filter((p) => p.trim() !== ''), info: info.stdout };
  });
}

export const words = (text) => text.split(/\s+/).filter((w) => w !== '');
