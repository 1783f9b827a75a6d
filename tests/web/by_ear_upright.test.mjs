// A whole game by ear to the win screen, upright (see ear.mjs).
import { test, browserForFile, PHONE } from './harness.mjs';
import { playToTheWin } from './ear.mjs';

const run = browserForFile();

test('a whole game by ear to the win screen, upright', () =>
  playToTheWin(run.browser, run.url, PHONE, 'upright'));
