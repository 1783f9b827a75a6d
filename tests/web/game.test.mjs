// Whole games played by a finger on a phone-sized screen.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open, until, tap, answer, button, state } from './harness.mjs';

const run = browserForFile();

const ladder = [500, 1000, 2000, 3000, 5000, 7500, 15000, 30000, 60000, 125000, 250000, 1000000];

test('twelve right answers reach the win screen, and play again starts a new game', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  for (let level = 1; level <= 12; ++level) {
    const s = await answer(page, true);
    if (level < 12) {
      assert.equal(s.game.level, level + 1);
      assert.equal(s.game.prize, ladder[level - 1]);
    }
  }
  await until(page, 'the win screen', (s) => s.game.scene === 'Scenes/SecondScene');
  await tap(page, 'TekrarOyna');
  const again = await until(page, 'a new game',
    (s) => s.game.scene === 'Scenes/SampleScene' && s.game.level === 1);
  assert.equal(again.game.prize, 0);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a wrong answer shows the loss panel with its play-again button', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  await answer(page, true);
  const s = await answer(page, false);
  assert.deepEqual(s.game.panels, ['KaybettinPaneli']);
  assert.ok(button(s, 'TekrarOyna'), 'the loss panel offers another game');
  assert.ok(!button(s, s.game.right), 'the options are behind the panel');
  await tap(page, 'TekrarOyna');
  await until(page, 'a new game', (st) => st.game.level === 1 && st.game.panels.length === 0);
  await context.close();
});

test('each joker: 50:50 clears two wrong options, phone and audience open their panels, walking away ends the game', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  // The options whose text is still on their button.
  const shownOptions = (s) => s.game.options.filter((o) => button(s, o)?.label.includes(o));

  // The house advert arrives a moment after the start, and the first of 50:50 and walk-away
  // after that shows it, once a game: which one depends on the machine's speed.
  let adverts = 0;
  const closeAdvert = async (s) => {
    if (!button(s, 'ReklamKapat')) return;
    adverts += 1;
    await tap(page, 'ReklamKapat');
  };

  await tap(page, 'YariJokeri');
  let s = await until(page, 'the 50:50 or its advert',
    (st) => shownOptions(st).length === 2 || button(st, 'ReklamKapat') !== undefined);
  await closeAdvert(s);
  s = await until(page, 'two options left', (st) => shownOptions(st).length === 2);
  assert.ok(shownOptions(s).includes(s.game.right));
  assert.ok(!button(s, 'YariJokeri'), 'a used joker cannot be tapped again');

  for (const [joker, panel] of [['TelefonJokeri', 'TelefonPaneli'], ['SeyirciJokeri', 'SeyirciPaneli']]) {
    await tap(page, joker);
    s = await until(page, `the ${panel}`, (st) => st.game.panels.includes(panel));
    await tap(page, 'Kapat');
    s = await until(page, `the ${panel} closed`, (st) => st.game.panels.length === 0);
    assert.ok(!button(s, joker));
  }

  await tap(page, 'CekilJokeri');
  s = await until(page, 'the walk-away panel with its play-again button or the advert over it',
    (st) => st.game.panels.includes('CekilPaneli') &&
            (button(st, 'TekrarOyna') !== undefined || button(st, 'ReklamKapat') !== undefined));
  await closeAdvert(s);
  await until(page, 'the walk-away panel\'s play-again button', (st) => button(st, 'TekrarOyna') !== undefined);
  assert.ok(adverts <= 1, `${adverts} adverts in one game`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('under ?locale=tr-TR the phone joker writes the options in Turkish capitals', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url + '?locale=tr-TR');
  // From level 6 the friend on the phone reads options out in capitals.
  for (let level = 1; level < 6; ++level) await answer(page, true);
  const before = await state6(page);
  await tap(page, 'TelefonJokeri');
  const s = await until(page, 'the phone panel', (st) => st.game.panels.includes('TelefonPaneli'));
  const text = s.game.phone;
  const capitals = before.game.options.map((o) => o.toLocaleUpperCase('tr-TR'));
  assert.ok(capitals.some((c) => text.includes(c)), `${text} names none of ${capitals}`);
  for (const option of before.game.options) {
    const english = option.toLocaleUpperCase('en-US');
    // A dotted i shows as İ, never as an English I.
    if (english !== option.toLocaleUpperCase('tr-TR')) assert.ok(!text.includes(english), text);
  }
  await context.close();
});

function state6(page) {
  return until(page, 'level 6', (s) => s.game.level === 6 && !s.game.checking);
}

test('results are kept in the browser storage, and a storage that refuses them stops nothing', async () => {
  for (const refusing of [false, true]) {
    const context = await phone(run.browser);
    if (refusing) {
      await context.addInitScript(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      });
    }
    const page = await open(context, run.url);
    await answer(page, false);
    await tap(page, 'TekrarOyna');
    await until(page, 'a new game', (st) => st.game.level === 1 && st.game.panels.length === 0);
    const kept = await page.evaluate(() => localStorage.getItem('yarisma/records.json'));
    if (refusing) {
      assert.equal(kept, null);
    } else {
      assert.equal(JSON.parse(kept).played, 1);
    }
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

// The module's own C++ errors, thrown and caught inside it: each damaged document is refused
// by an exception that must reach its handler through the module's frames.
test('damaged records are set aside with one console line, and the game plays on fresh ones', async () => {
  const damaged = [
    ['{"version": 1, "sound": tr', 'not JSON, or cut short'],
    ['{"version": 1, "sound": false, "best": 500, "played": 1, "won": 2, ' +
     '"last": {"ending": "win", "amount": 500}}', 'more games won than played'],
    ['{"version": 99, "sound": false}', 'written by a newer yarisma (version 99)'],
    ['{"version": 1, "sound": false, "best": "lots"}', '"best" is not a whole number'],
  ];
  for (const [text, why] of damaged) {
    const context = await phone(run.browser);
    await context.addInitScript((text) => localStorage.setItem('yarisma/records.json', text), text);
    const page = await open(context, run.url);
    const lines = page.problems.filter((p) => p.includes('records'));
    assert.equal(lines.length, 1, `one line for ${why}: ${page.problems}`);
    assert.ok(lines[0].includes(`(${why})`), lines[0]);
    await answer(page, false);
    await tap(page, 'TekrarOyna');
    await until(page, 'a new game', (st) => st.game.level === 1 && st.game.panels.length === 0);
    const [kept, aside] = await page.evaluate(() =>
      ['yarisma/records.json', 'yarisma/records.json.bad'].map((k) => localStorage.getItem(k)));
    assert.equal(aside, text, 'the damaged copy is kept as it was');
    const fresh = JSON.parse(kept);
    assert.equal(fresh.played, 1, why);
    assert.equal(fresh.sound, true, 'nothing of the damaged copy is trusted');
    assert.equal(page.problems.length, 1, `${page.problems}`);
    await context.close();
  }
});

test('sound starts with the first touch: the clips are made then, and a wrong answer plays one', async () => {
  const context = await phone(run.browser);
  await context.addInitScript(() => {
    window.soundLog = { contexts: 0, buffers: [], played: 0 };
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        window.soundLog.contexts += 1;
      }
      createBuffer(channels, length, rate) {
        window.soundLog.buffers.push(length / rate);
        return super.createBuffer(channels, length, rate);
      }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.soundLog.played += 1;
      return start.apply(this, args);
    };
  });
  const page = await open(context, run.url);
  const log = () => page.evaluate(() => window.soundLog);
  assert.equal((await log()).contexts, 0, 'no audio before the player touches the page');
  await answer(page, false);
  const heard = await log();
  assert.equal(heard.contexts, 1);
  // The window's clips, made once: among them the wrong answer's 1.3 s groan.
  assert.ok(heard.buffers.map((s) => Math.round(s * 10) / 10).includes(1.3), `${heard.buffers}`);
  assert.ok(heard.played >= 1, 'the wrong answer was heard');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('an advert between moves covers the game, pauses it, and closes by its X', async () => {
  const context = await phone(run.browser);
  const page = await open(context, run.url);
  await until(page, 'the house advert arrived', (s) => s.game.advertReady);
  await tap(page, 'YariJokeri');  // a joker is a break the game shows an advert in
  const covered = await until(page, 'the advert', (s) => button(s, 'ReklamKapat') !== undefined);
  assert.deepEqual(covered.page.buttons.map((b) => b.name), ['ReklamKapat']);
  assert.ok(covered.page.paused);
  await page.waitForTimeout(1000);
  assert.equal((await state(page)).game.timeLeft, covered.game.timeLeft, 'no countdown under it');
  await tap(page, 'ReklamKapat');
  await until(page, 'the game again', (s) => !s.page.paused && s.game.timeLeft < covered.game.timeLeft);
  assert.deepEqual(page.problems, []);
  await context.close();
});
