// Records in the browser's storage: a damaged copy never written over by the next, and a
// storage that refuses every write still counts this visit's games.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, answer, tap, until } from './harness.mjs';

const run = browserForFile();

async function loseAndPlayAgain(page) {
  await answer(page, false);
  await tap(page, 'TekrarOyna');
  await until(page, 'a new game', (st) => st.game.level === 1 && st.game.panels.length === 0);
}

test('a second damaged copy is kept beside the first, not over it', async () => {
  const context = await phone(run.browser);
  await context.addInitScript(() => {
    if (sessionStorage.getItem('planted')) return;  // once, not again on a reload
    sessionStorage.setItem('planted', '1');
    localStorage.setItem('yarisma/records.json.bad', 'the first damage');
    localStorage.setItem('yarisma/records.json', 'the second damage');
  });
  const page = await open(context, run.url);
  const kept = await page.evaluate(() => ['yarisma/records.json.bad', 'yarisma/records.json.bad.1']
    .map((k) => localStorage.getItem(k)));
  assert.deepEqual(kept, ['the first damage', 'the second damage']);
  const lines = page.problems.filter((p) => p.includes('records'));
  assert.equal(lines.length, 1, `${page.problems}`);
  assert.ok(lines[0].includes('yarisma/records.json.bad.1'), lines[0]);
});

test('a storage that takes nothing still counts each game of the visit', async () => {
  const context = await phone(run.browser);
  await context.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  const page = await open(context, run.url);
  const said = [];
  page.on('console', (m) => {
    if (m.text().includes('records: game')) said.push(m.text());
  });
  await loseAndPlayAgain(page);
  await loseAndPlayAgain(page);
  await until(page, 'the second game said', () => said.length === 2);
  assert.ok(said[0].includes('records: game 1 ended'), said[0]);
  assert.ok(said[1].includes('records: game 2 ended'), said[1]);
  assert.deepEqual(page.problems, []);
});
