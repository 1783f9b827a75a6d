// The screen as a phone shows it: hidden and back, held sideways, and read by a screen reader.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, until, state, answer, SIDEWAYS, PHONE } from './harness.mjs';

const run = browserForFile();

// What the browser does when a call comes in or the screen goes off.
function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true,
      get: () => (h ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('hiding the page pauses the countdown; it comes back paused until a touch', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  await until(page, 'the countdown running', (s) => s.game.timeLeft < 14.5);
  await setHidden(page, true);
  const hidden = await until(page, 'the pause', (s) => s.page.enginePaused);
  await page.waitForTimeout(1500);
  assert.equal((await state(page)).game.timeLeft, hidden.game.timeLeft);

  await setHidden(page, false);
  await page.waitForTimeout(1000);
  const back = await state(page);
  assert.ok(back.page.enginePaused, 'the game waits for the player');
  assert.equal(back.game.timeLeft, hidden.game.timeLeft);

  // A screen reader finds the pause cover as the one thing to press, and hears it.
  assert.deepEqual(back.page.buttons.map((b) => b.name), ['Duraklatildi']);
  await page.waitForFunction(() => [...document.querySelectorAll('#heard li')]
    .some((li) => li.textContent.startsWith('DURAKLATILDI')));

  await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
  await until(page, 'the countdown again', (s) => !s.page.enginePaused &&
                                                  s.game.timeLeft < hidden.game.timeLeft - 0.2);
  assert.equal((await state(page)).game.level, 1, 'the resuming touch answered nothing');

  // Paused by its key, resumed through the mirror's button.
  await page.keyboard.press('P');
  await until(page, 'the pause by key', (s) => s.page.enginePaused);
  await page.getByRole('dialog', { name: 'DURAKLATILDI' }).getByRole('button').focus();
  await page.keyboard.press('Enter');
  await until(page, 'the game going on', (s) => !s.page.enginePaused);
  await context.close();
});

// The four options' rectangles, and how many distinct rows and columns they make.
function grid(s) {
  const rects = s.game.options.map((o) => s.page.buttons.find((b) => b.name === o).rect);
  const distinct = (values) => new Set(values.map(Math.round)).size;
  return { rects, rows: distinct(rects.map((r) => r[1])), columns: distinct(rects.map((r) => r[0])) };
}

test('upright the options stack in a column; sideways they lie two by two beside the ladder', async () => {
  for (const [screen, rows, columns] of [[PHONE, 4, 1], [SIDEWAYS, 2, 2]]) {
    const context = await phone(run.browser, screen);
    const page = await open(context, run.url);
    const s = await until(page, 'the options', (st) => grid(st).rects.length === 4);
    assert.deepEqual(s.page.size, [screen.width, screen.height]);
    const g = grid(s);
    assert.deepEqual([g.rows, g.columns], [rows, columns], `${screen.width}x${screen.height}`);
    for (const b of s.page.buttons) {
      const [x, y, w, h] = b.rect;
      assert.ok(x >= 0 && y >= 0 && x + w <= screen.width + 0.5 && y + h <= screen.height + 0.5,
                `${b.name} lies off the ${screen.width}x${screen.height} screen: ${b.rect}`);
      assert.ok(w >= 48 - 0.5 && h >= 48 - 0.5, `${b.name} is under 48 dp: ${b.rect}`);
    }
    await context.close();
  }
});

test('a screen reader reads the question and answers it through the page\'s buttons alone', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  const s = await until(page, 'a question', (st) => st.game.question !== '');
  const live = page.locator('#live');
  assert.equal(await live.getAttribute('aria-live'), 'polite');
  assert.ok((await live.textContent()).includes(s.game.question));

  const right = page.getByRole('button', { name: s.game.right });
  assert.equal(await right.count(), 1);
  for (const joker of ['50:50', 'TELEFON', 'SEYİRCİ', 'ÇEKİL']) {
    assert.equal(await page.getByRole('button', { name: joker }).count(), 1, joker);
  }
  await right.focus();
  await page.keyboard.press('Enter');
  await until(page, 'the second question', (st) => st.game.level === 2 && !st.game.checking);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a still screen asks the browser for no frames until the player touches it', async () => {
  const context = await phone(run.browser);
  await context.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = (f) => {
      window.framesAsked += 1;
      return request(f);
    };
  });
  const page = await open(context, run.url);
  await answer(page, false);
  // The loss panel stands still once the title's two beats are over.
  await until(page, 'nothing left to move', (s) => s.page.nextFrameIn === null, 15000);
  const before = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => window.framesAsked), before);
  await page.touchscreen.tap(PHONE.width / 2, 5);  // on nothing: one frame to look, no more
  await page.waitForTimeout(500);
  assert.ok((await page.evaluate(() => window.framesAsked)) - before <= 3);
  await context.close();
});
