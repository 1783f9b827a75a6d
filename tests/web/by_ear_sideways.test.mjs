// A whole game by ear to the win screen, sideways (see ear.mjs).
import { test, browserForFile, SIDEWAYS } from './harness.mjs';
import { playToTheWin } from './ear.mjs';

const run = browserForFile();

test('a whole game by ear to the win screen, sideways', () =>
  playToTheWin(run.browser, run.url, SIDEWAYS, 'sideways'));
