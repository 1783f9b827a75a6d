// The game by ear (ear.mjs): the countdown held back behind the question, a loss, walking away
// and the sound switch; the whole games are in by_ear_upright and by_ear_sideways, a file each.
import assert from 'node:assert/strict';
import { test, browserForFile, phone, open } from './harness.mjs';
import { fast, heard, hear, press, focused, focusOn, options, rightOption, noViolations, escape,
  howToPlay } from './ear.mjs';

const run = browserForFile();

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

test('how to play is said in the first game of a first visit, once, and not after a reload', async () => {
  const context = await phone(run.browser, undefined, { hooks: false });
  const page = await open(context, run.url + fast);
  const line = new RegExp(`^${escape(howToPlay)}$`);
  const question = await hear(page, 0, /^1\. soru, 500 için: /);
  assert.equal(await hear(page, question, line), question + 1, 'right after the question');
  await press(page, options(page).first());
  await hear(page, question, /^(DOĞRU|YANLIŞ)\. /);
  const kept = await page.evaluate(() => localStorage.getItem('yarisma/records.json'));
  assert.match(kept, /"how_to_play_seen": true/);

  await page.reload();
  const next = await hear(page, 0, /^1\. soru, 500 için: /);
  await press(page, options(page).first());
  await hear(page, next, /^(DOĞRU|YANLIŞ)\. /);
  const said = (await heard(page)).map((h) => h.text);
  assert.ok(!said.some((t) => line.test(t)), `said again after the reload: ${JSON.stringify(said)}`);
  assert.deepEqual(page.problems, []);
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
