// What the tests of the page's files share: a download caught as its bytes, the files korvent-cli
// saves for the same inputs, and the address of a design.
import { readFileSync } from 'node:fs';

import { argsOf, cli, inTemporaryFolder, path } from '../web/korvent.mjs';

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
