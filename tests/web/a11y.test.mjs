// The game played by ear: only what a screen reader has — the page's accessibility tree, read and
// pressed by role and name, and what the live region said (the page keeps its history in
// #heard). The game's state query is not used: the right option is looked up in the bank's own
// sources by the question the tree reads. axe-core checks every kind of screen on the way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { browserForFile, phone, open, root, PHONE, SIDEWAYS } from './harness.mjs';

const run = browserForFile();

const ladder = ['500', '1.000', '2.000', '3.000', '5.000', '7.500', '15.000', '30.000', '60.000',
                '125.000', '250.000', '1.000.000'];
const prizes = ladder.map((a) => a.replaceAll('.', ''));

// question -> right option, from the records in content/questions (C string literals).
const bank = (() => {
  const dir = join(root, 'content', 'questions');
  const answers = new Map();
  const literal = /"((?:[^"\\]|\\.)*)"/g;
  for (const file of readdirSync(dir)) {
    for (const line of readFileSync(join(dir, file), 'utf8').split('\n')) {
      const texts = [...line.matchAll(literal)].map((m) => JSON.parse(`"${m[1]}"`));
      if (texts.length === 6) answers.set(texts[0], texts[5]);
    }
  }
  assert.ok(answers.size > 300, `only ${answers.size} questions read from ${dir}`);
  return answers;
})();

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// A fast reader: the queue still holds each line for as long as this takes to read it.
const fast = '?okuma=200';

const heard = (page) => page.$$eval('#heard li', (items) => items.map((li) => ({
  text: li.textContent, start: Number(li.dataset.start), hold: Number(li.dataset.hold),
})));

// Waits until a line said after the first `after` lines matches; gives that line's index.
async function hear(page, after, pattern, timeout = 30000) {
  try {
    const found = await page.waitForFunction(([after, source]) => {
      const items = [...document.querySelectorAll('#heard li')].slice(after);
      const i = items.findIndex((li) => new RegExp(source).test(li.textContent));
      return i < 0 ? false : { index: after + i };
    }, [after, pattern.source], { timeout, polling: 50 });
    return (await found.jsonValue()).index;
  } catch (e) {
    const said = (await heard(page)).slice(after).map((h) => h.text);
    throw new Error(`never heard ${pattern} after line ${after}; heard: ${JSON.stringify(said)}`);
  }
}

// As a screen reader presses a control: the focus on it, then Enter.
async function press(page, control) {
  await control.focus();
  await page.keyboard.press('Enter');
}

const focused = (locator) => locator.evaluate((e) => e === document.activeElement);

// Waits for the focus to come to `locator`'s element.
async function focusOn(page, locator, what) {
  const target = await locator.elementHandle();
  try {
    await page.waitForFunction((e) => e === document.activeElement, target, { timeout: 10000 });
  } catch (e) {
    const at = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 120));
    throw new Error(`${what}: the focus is on ${at}`);
  }
}
const options = (page) => page.getByRole('button', { name: /^[A-D]: / });

async function rightOption(page) {
  const question = await page.getByRole('heading', { level: 1 }).textContent();
  const answer = bank.get(question);
  assert.ok(answer !== undefined, `"${question}" is not in the bank`);
  return page.getByRole('button', { name: new RegExp(`^[A-D]: ${escape(answer)}$`) });
}

async function noViolations(page, where) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ path: join(root, 'tests', 'web', 'node_modules', 'axe-core', 'axe.min.js') });
  }
  const found = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(found, [], `axe in ${where}`);
}

// A panel opened by `opener` takes the focus on its first control, says what it holds, and on
// its close control gives the focus back.
async function panel(page, opener, title, says, close) {
  const from = (await heard(page)).length;
  await press(page, opener);
  const dialog = page.getByRole('dialog', { name: title });
  await dialog.waitFor();
  await hear(page, from, says);
  const control = dialog.getByRole('button', { name: close });
  await page.waitForFunction(() => document.activeElement?.closest('[role=dialog]'));
  assert.ok(await focused(control), `${title}: the focus is on ${close}`);
  await noViolations(page, title);
  await press(page, control);
  await dialog.waitFor({ state: 'detached' });
  await focusOn(page, opener, `${title}: the focus back on its opener`);
}

for (const [screen, name] of [[PHONE, 'upright'], [SIDEWAYS, 'sideways']]) {
  test(`a whole game by ear to the win screen, ${name}`, async () => {
    const context = await phone(run.browser, screen, { hooks: false });
    const page = await open(context, run.url + fast);
    const heading = page.getByRole('heading', { level: 1 });
    for (let level = 1; level <= 12; ++level) {
      const question = await hear(page, 0, new RegExp(`^${level}\\. soru, ${escape(ladder[level - 1])} için: `));
      const said = (await heard(page))[question].text;
      assert.equal(said, `${level}. soru, ${ladder[level - 1]} için: ${await heading.textContent()}`);
      await page.waitForFunction(() => document.activeElement?.localName === 'h1');
      if (level === 1 && name === 'upright') await noViolations(page, 'the question');

      const jokers = {
        2: ['TELEFON', 'TELEFON JOKERİ', /^TELEFON JOKERİ\. /],
        3: ['SEYİRCİ', 'SEYİRCİ JOKERİ', /^SEYİRCİ JOKERİ\. .*A yüzde \d+, B yüzde \d+, C yüzde \d+, D yüzde \d+$/],
      };
      if (jokers[level]) {
        const [button, title, says] = jokers[level];
        const opener = page.getByRole('button', { name: button, exact: true });
        await panel(page, opener, title, says, 'KAPAT');
        assert.equal(await opener.getAttribute('aria-disabled'), 'true', `${button} is used`);
      }
      if (level === 4) {
        // 50:50: the advert has arrived by now, and comes first; then two options are left.
        const fifty = page.getByRole('button', { name: '50:50' });
        await panel(page, fifty, 'REKLAM', /^REKLAM: /, 'Reklamı kapat');
        await page.waitForFunction(() =>
          [...document.querySelectorAll('#board button')].filter((b) => /^[A-D]: /.test(b.textContent)).length === 2);
        assert.equal(await fifty.getAttribute('aria-disabled'), 'true');
      }
      if (level === 5) {
        // P pauses whatever has the focus; the way on is the cover's one control.
        const option = options(page).first();
        await option.focus();
        const from = (await heard(page)).length;
        await page.keyboard.press('P');
        const cover = page.getByRole('dialog', { name: 'DURAKLATILDI' });
        await cover.waitFor();
        await hear(page, from, /^DURAKLATILDI\. Devam etmek için/);
        if (name === 'upright') await noViolations(page, 'the pause cover');
        await press(page, cover.getByRole('button'));
        await cover.waitFor({ state: 'detached' });
        await page.waitForFunction(() => document.activeElement !== document.body);
        assert.ok(await focused(option), 'the focus is back on the option');
        assert.ok(await heading.textContent(), 'the question is still on');
      }

      const right = await rightOption(page);
      const from = (await heard(page)).length;
      const option = await right.textContent();
      await press(page, right);
      const verdict = await hear(page, from, new RegExp(`^DOĞRU\\. ${escape(option)}$`));
      if (level < 12) await hear(page, verdict, new RegExp(`^KAZANDIĞINIZ PARA: ${prizes[level - 1]}$`));
    }
    const win = page.getByRole('heading', { level: 1, name: 'TEBRİKLER!' });
    await win.waitFor();
    await hear(page, 0, /^TEBRİKLER! On iki soruyu da bildiniz ve 1\.000\.000 kazandınız!/);
    await page.waitForFunction(() => document.activeElement?.localName === 'h1');
    if (name === 'upright') await noViolations(page, 'the win screen');

    // Nothing was replaced before it could be read, the countdown's lines least of all.
    const lines = await heard(page);
    for (let i = 1; i < lines.length; ++i) {
      assert.ok(lines[i].start >= lines[i - 1].start + lines[i - 1].hold,
                `"${lines[i].text}" cut "${lines[i - 1].text}" short`);
    }
    assert.equal(lines.filter((l) => / soru, .* için: /.test(l.text)).length, 12, 'each question once');
    assert.deepEqual(page.problems, []);
    await context.close();
  });
}

test('at the pace of speech the countdown waits for the question to be read out', async () => {
  const context = await phone(run.browser, undefined, { hooks: false });
  const page = await open(context, run.url);
  const question = await hear(page, 0, /^1\. soru, 500 için: /);
  const countdown = await hear(page, question, /^Kalan süre 10$/);
  const lines = await heard(page);
  const [q, c] = [lines[question], lines[countdown]];
  assert.ok(c.start >= q.start + q.hold, `the countdown came ${c.start - q.start} ms into the question`);
  assert.ok(q.hold >= (q.text.length * 1000) / 15, 'a question is held for as long as it takes to say');
  await context.close();
});

test('a loss is told once, with the right option; play again starts on the question; walking away', async () => {
  const context = await phone(run.browser, undefined, { hooks: false });
  const page = await open(context, run.url + fast);
  await hear(page, 0, /^1\. soru/);
  const right = await (await rightOption(page)).textContent();
  const wrong = options(page).filter({ hasNotText: right }).first();
  const option = await wrong.textContent();
  const from = (await heard(page)).length;
  await press(page, wrong);
  const loss = page.getByRole('dialog', { name: 'OYUN BİTTİ' });
  await loss.waitFor();
  const verdict = await hear(page, from, new RegExp(`^YANLIŞ\\. ${escape(option)}$`));
  const told = await hear(page, verdict, new RegExp(`^OYUN BİTTİ\\. KAZANDIĞINIZ PARA: 0\\. Doğru cevap: ${escape(right)}`));
  const again = loss.getByRole('button', { name: 'TEKRAR OYNA' });
  await page.waitForFunction(() => document.activeElement?.closest('[role=dialog]'));
  assert.ok(await focused(again));
  await noViolations(page, 'the loss');
  // The best result comes with it or after it, as a line of its own; the panel is told once.
  await hear(page, told, /En iyi: /);
  const panels = (await heard(page)).filter((l) => l.text.startsWith('OYUN BİTTİ'));
  assert.equal(panels.length, 1, JSON.stringify(panels));

  const before = (await heard(page)).length;
  await press(page, again);
  await hear(page, before, /^1\. soru, 500 için: /);
  await page.waitForFunction(() => document.activeElement?.localName === 'h1');

  const walked = (await heard(page)).length;
  await press(page, page.getByRole('button', { name: 'ÇEKİL' }));
  // The advert comes first once it has arrived.
  await page.getByRole('dialog').waitFor();
  const advert = page.getByRole('dialog', { name: 'REKLAM' });
  if ((await advert.count()) === 1) await press(page, advert.getByRole('button'));
  const away = page.getByRole('dialog', { name: 'YARIŞMADAN ÇEKİLDİNİZ' });
  await away.waitFor();
  await hear(page, walked, /^YARIŞMADAN ÇEKİLDİNİZ\. /);
  await focusOn(page, away.getByRole('button', { name: 'TEKRAR OYNA' }), 'the walk-away panel');
  await noViolations(page, 'the walk-away panel');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the sound switch says its state; pinch zoom is allowed and taps on the game neither scroll nor zoom', async () => {
  const context = await phone(run.browser, undefined, { hooks: false });
  const page = await open(context, run.url + fast);
  const on = page.getByRole('button', { name: 'Ses açık' });
  assert.equal(await on.getAttribute('aria-pressed'), 'true');
  await press(page, on);
  const off = page.getByRole('button', { name: 'Ses kapalı' });
  await off.waitFor();
  assert.equal(await off.getAttribute('aria-pressed'), 'false');
  // M works with the focus on any control.
  await page.getByRole('button', { name: '50:50' }).focus();
  await page.keyboard.press('M');
  await page.getByRole('button', { name: 'Ses açık' }).waitFor();

  const viewport = await page.locator('meta[name=viewport]').getAttribute('content');
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'tr');
  const touch = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction);
  assert.equal(touch, 'pinch-zoom');
  assert.equal(await page.getByRole('main').count(), 1);
  await context.close();
});
