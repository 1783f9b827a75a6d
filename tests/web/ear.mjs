// Playing by ear: what a screen reader has — the page's accessibility tree, read and pressed by
// role and name, and what the live region said (the page keeps its history in #heard). The
// right option is looked up in the bank's own sources by the question the tree reads; the
// game's state query is never used. axe-core checks the screens on the way.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { phone, open, root } from './harness.mjs';

export const ladder = ['500', '1.000', '2.000', '3.000', '5.000', '7.500', '15.000', '30.000', '60.000',
                '125.000', '250.000', '1.000.000'];
export const prizes = ladder.map((a) => a.replaceAll('.', ''));

// question -> right option, from the records in content/questions (C string literals).
export const bank = (() => {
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

// A phone's browser takes taps, and keys only once one is pressed.
export const howToPlay = 'Cevaplamak için bir şıkka dokunun.';

export const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// A fast reader: the queue still holds each line for as long as this takes to read it.
export const fast = '?okuma=200';

export const heard = (page) => page.$$eval('#heard li', (items) => items.map((li) => ({
  text: li.textContent, start: Number(li.dataset.start), hold: Number(li.dataset.hold),
})));

// Waits until a line said after the first `after` lines matches; gives that line's index.
export async function hear(page, after, pattern, timeout = 30000) {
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
export async function press(page, control) {
  await control.focus();
  await page.keyboard.press('Enter');
}

export const focused = (locator) => locator.evaluate((e) => e === document.activeElement);

// Waits for the focus to come to `locator`'s element.
export async function focusOn(page, locator, what) {
  const target = await locator.elementHandle();
  try {
    await page.waitForFunction((e) => e === document.activeElement, target, { timeout: 10000 });
  } catch (e) {
    const at = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 120));
    throw new Error(`${what}: the focus is on ${at}`);
  }
}
export const options = (page) => page.getByRole('button', { name: /^[A-D]: / });

export async function rightOption(page) {
  const question = await page.getByRole('heading', { level: 1 }).textContent();
  const answer = bank.get(question);
  assert.ok(answer !== undefined, `"${question}" is not in the bank`);
  return page.getByRole('button', { name: new RegExp(`^[A-D]: ${escape(answer)}$`) });
}

export async function noViolations(page, where) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ path: join(root, 'tests', 'web', 'node_modules', 'axe-core', 'axe.min.js') });
  }
  const found = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(found, [], `axe in ${where}`);
}

// A panel opened by `opener` takes the focus on its first control, says what it holds, and on
// its close control gives the focus back.
export async function panel(page, opener, title, says, close) {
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

// A whole game to the win screen on a phone held this way, through the tree alone: every
// question heard with its level, every right answer's verdict, each joker's panel and the advert
// taking the focus and giving it back, P pausing with the focus on an option.
export async function playToTheWin(browser, url, screen, name) {
  const context = await phone(browser, screen, { hooks: false });
  const page = await open(context, url + fast);
  const heading = page.getByRole('heading', { level: 1 });
  for (let level = 1; level <= 12; ++level) {
    const question = await hear(page, 0, new RegExp(`^${level}\\. soru, ${escape(ladder[level - 1])} için: `));
    const said = (await heard(page))[question].text;
    assert.equal(said, `${level}. soru, ${ladder[level - 1]} için: ${await heading.textContent()}`);
    await page.waitForFunction(() => document.activeElement?.localName === 'h1');
    if (level === 1) {
      // A first game: how to answer, said after the first question.
      await hear(page, question, new RegExp(`^${escape(howToPlay)}$`));
      if (name === 'upright') await noViolations(page, 'the question');
    }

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
  assert.equal(lines.filter((l) => l.text === howToPlay).length, 1, 'how to play once');
  assert.deepEqual(page.problems, []);
  await context.close();
}
