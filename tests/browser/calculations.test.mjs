// Each calculation filled in as a user does (mouse on one form, the keyboard alone on the others)
// and every result the page shows compared with what the native korvent-cli gives for the same
// inputs.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { cliAnswer, loadTable, lostFormwork, maximumLoad, singleCase } from '../web/korvent.mjs';
import {
  assertCellsAreCli,
  expectedResults,
  launchChromium,
  openPage,
  settled,
  shownResults,
} from './browser.mjs';

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

async function assertShownAsCli(page, call, required) {
  await settled(page);
  const expected = expectedResults(cliAnswer(call));
  const shown = await shownResults(page);
  for (const [campo, text] of Object.entries(shown)) {
    assert.equal(text, expected[campo], `data-campo ${campo}`);
  }
  for (const campo of required) {
    assert.ok(campo in shown, `${campo} shown`);
  }
  assert.deepEqual(
    await page.$$eval('[data-mensaje]', (items) => items.map((i) => i.textContent)),
    [...cliAnswer(call).mensajes],
  );
}

// The mouse: lists chosen, option buttons clicked, boxes clicked and typed into.
async function fillWithMouse(page, call) {
  const { calculo, ...flags } = call;
  for (const [name, value] of Object.entries(flags)) {
    const control = page.locator(`[name="${name}"]`).first();
    const kind = await control.evaluate((e) => (e instanceof HTMLSelectElement ? 'list' : e.type));
    if (kind === 'list') {
      await page.selectOption(`select[name="${name}"]`, value);
    } else if (kind === 'radio') {
      await page.click(`input[name="${name}"][value="${value}"]`);
    } else {
      await control.click();
      await page.keyboard.press('Control+A');
      await page.keyboard.type(value);
    }
  }
}

// The keyboard alone: Tab to each control in the page's order, arrows for lists and option
// buttons, keys typed into boxes.
async function fillWithKeyboard(page, call) {
  const { calculo, ...flags } = call;
  await page.focus('main');
  for (const [name, value] of Object.entries(flags)) {
    for (let presses = 0; ; ++presses) {
      assert.ok(presses < 80, `Tab reaches ${name}`);
      await page.keyboard.press('Tab');
      if ((await page.evaluate(() => document.activeElement?.getAttribute('name'))) === name) {
        break;
      }
    }
    const focused = await page.evaluate(() => {
      const e = document.activeElement;
      if (e instanceof HTMLSelectElement) {
        return { kind: 'list', values: Array.from(e.options, (o) => o.value), at: e.selectedIndex };
      }
      if (e instanceof HTMLInputElement && e.type === 'radio') {
        return {
          kind: 'radio',
          values: Array.from(document.querySelectorAll(`input[name="${e.name}"]`), (r) => r.value),
          at: Array.from(document.querySelectorAll(`input[name="${e.name}"]`)).indexOf(e),
        };
      }
      return { kind: 'box' };
    });
    if (focused.kind === 'list') {
      const steps = focused.values.indexOf(value) - focused.at;
      for (let i = 0; i < Math.abs(steps); ++i) {
        await page.keyboard.press(steps > 0 ? 'ArrowDown' : 'ArrowUp');
      }
    } else if (focused.kind === 'radio') {
      await page.keyboard.press('Space');
      for (let i = focused.at; i < focused.values.indexOf(value); ++i) {
        await page.keyboard.press('ArrowRight');
      }
    } else {
      await page.keyboard.press('Control+A');
      await page.keyboard.type(value);
    }
    // The last control filled keeps the focus while the next is looked for from it.
  }
}

const singleCaseShown = [
  'txtDades',
  'lblQmàx',
  'lblFallida',
  'lblApuntalament',
  'lblAneg',
  'lblG',
  'lblVolum',
  'lblEF',
  'lblApos',
  'lblDpos',
  'imgApos',
];
const lostFormworkShown = [
  'txtDades',
  'lblQmàx',
  'lblApuntalament',
  'lblAnegmin',
  'lblG',
  'lblAneg',
  'lblVolum',
  'lblEF',
  'lblApos',
  'lblDpos',
  'imgApos',
];
const costShown = ['costes.MSFlexGrid1.1.5', 'costes.MSFlexGrid2.1'];

test('CASO PARTICULAR with the mouse, three spans and R60 (the central row), with the prices', async () => {
  const call = {
    ...singleCase,
    tramos: '3',
    canto: '150',
    luz: '3,6',
    pavimento: '1,5',
    fuego: '60',
    fyk: '500',
    'coste-chapa': '1,5',
    'coste-armadura': '0.9',
    'coste-hormigon': '85',
  };
  const { page, errors } = await openPage(browser, '#caso');
  await fillWithMouse(page, call);
  await assertShownAsCli(page, call, [
    ...singleCaseShown,
    'lblAposCentral',
    'lblDposCentral',
    ...costShown,
  ]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('CASO PARTICULAR with the keyboard alone, one span: no central row', async () => {
  const { page } = await openPage(browser, '#caso');
  await fillWithKeyboard(page, singleCase);
  await assertShownAsCli(page, singleCase, singleCaseShown);
  assert.equal(await page.$('[data-campo="lblAposCentral"]'), null);
  await page.close();
});

test('ENCOFRADO PERDIDO with the keyboard alone', async () => {
  const { page } = await openPage(browser, '#encofrado');
  await fillWithKeyboard(page, lostFormwork);
  await assertShownAsCli(page, lostFormwork, lostFormworkShown);
  await page.close();
});

test('SOBRECARGA MÁXIMA with the keyboard alone; a typed point becomes a comma', async () => {
  const call = { ...maximumLoad, luz: '2.8', diametro: '12' };
  const { page } = await openPage(browser, '#sobrecarga');
  await fillWithKeyboard(page, call);
  assert.equal(await page.inputValue('[name="luz"]'), '2,8');
  await assertShownAsCli(page, { ...call, luz: '2,8' }, lostFormworkShown);
  await page.close();
});

test('TABLA DE SOBRECARGAS with the mouse: the captions, headings and every cell', async () => {
  const { page } = await openPage(browser, '#tabla');
  await fillWithMouse(page, loadTable);
  await assertShownAsCli(page, loadTable, [
    'txtDades',
    'frmResultSobreQ',
    'MSFlexGridFileres.15',
    'MSFlexGridColumnes.6',
  ]);
  const answer = cliAnswer(loadTable);
  await assertCellsAreCli(page, answer);
  await page.close();
});

test("the key filter of the boxes: letters dropped, a comma becomes a point, at most the desktop's length", async () => {
  const { page } = await openPage(browser, '#caso');
  await page.click('[name="luz"]');
  await page.keyboard.type('3:5a,25');
  assert.equal(await page.inputValue('[name="luz"]'), '35.25');
  await page.click('[name="pavimento"]');
  await page.keyboard.type('1,2345');
  assert.equal(await page.inputValue('[name="pavimento"]'), '1.23');
  await page.close();
});
