// What a phone's player feels: a short buzz for a wrong answer and for time running out, where
// the phone can buzz, and none while the game is muted.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, until, tap, answer } from './harness.mjs';

const run = browserForFile();

// A phone whose buzzes are written down instead of felt.
async function buzzingPhone() {
  const context = await phone(run.browser);
  await context.addInitScript(() => {
    window.buzzes = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value: (ms) => {
        window.buzzes.push(ms);
        return true;
      },
    });
  });
  return context;
}

test('a wrong answer buzzes once, a right one does not, and a muted game never', async () => {
  for (const muted of [false, true]) {
    const context = await buzzingPhone();
    const page = await open(context, run.url);
    if (muted) {
      await tap(page, 'Ses');
      await until(page, 'the sound switched off', (st) => st.page.buttons.length > 0);
    }
    const s = await answer(page, true);
    assert.equal(s.game.level, 2);
    assert.deepEqual(await page.evaluate(() => window.buzzes), []);
    await answer(page, false);
    await until(page, 'the loss panel', (st) => st.game.panels.includes('KaybettinPaneli'));
    assert.deepEqual(await page.evaluate(() => window.buzzes), muted ? [] : [200], `muted: ${muted}`);
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});
