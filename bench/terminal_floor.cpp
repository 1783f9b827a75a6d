// The floor the idle benchmark measures the terminal front-end against: the least an ncursesw
// program does to show a countdown, 30 times a second. It paints a stage of text once, then each
// frame sets every cell of a bar that empties by eighths of a cell and the seconds left beside
// it, and lets curses send what changed.
//
//   terminal_floor SECONDS COLS [SLOWER]
//       a countdown of SECONDS whose bar is COLS cells wide, running SLOWER times slower than
//       real time (bar and number; as under a panel that slows the game's clock); runs until it
//       is killed

#include <curses.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr std::array<const wchar_t*, 9> kLeftEighths{L"",  L"▏", L"▎", L"▍", L"▌",
                                                     L"▋", L"▊", L"▉", L"█"};

void put(int row, int col, const wchar_t* text, short pair) {
  cchar_t cell;
  setcchar(&cell, text, A_NORMAL, pair, nullptr);
  mvadd_wch(row, col, &cell);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 2 ? std::atof(argv[1]) : 0;
  const int cols = argc > 2 ? std::atoi(argv[2]) : 0;
  const double slower = argc > 3 ? std::atof(argv[3]) : 1;
  if (!(seconds > 0) || cols <= 0 || !(slower > 0)) return 2;
  std::setlocale(LC_ALL, "C.UTF-8");
  initscr();
  noecho();
  curs_set(0);
  leaveok(stdscr, TRUE);
  start_color();
  use_default_colors();
  init_pair(1, 231, 17);   // the stage's text
  init_pair(2, 71, 233);   // the bar
  init_pair(3, 231, 233);  // its background and the label
  bkgdset(' ' | COLOR_PAIR(1));
  erase();
  for (int r = 10; r < LINES - 2; r += 3) {
    mvaddstr(r, 4, "Daha dün işe başlayıp herkese akıl vermeye kalkan gence ne denir?");
  }
  mvaddstr(LINES - 2, 4, "KAZANDIĞINIZ PARA: 0");
  refresh();

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto frame = std::chrono::microseconds(1000000 / 30);
  for (auto next = start;; next += frame) {
    const double left = std::max(
        seconds - std::chrono::duration<double>(Clock::now() - start).count() / slower, 0.0);
    const long eighths = std::lround(left / seconds * cols * 8);
    for (int c = 0; c < cols; ++c) {
      const auto part = static_cast<std::size_t>(std::clamp(eighths - 8L * c, 0L, 8L));
      if (part == 0) {
        put(8, 2 + c, L" ", 3);
      } else {
        put(8, 2 + c, kLeftEighths[part], 2);
      }
    }
    const std::wstring label = std::to_wstring(std::lrint(left)) + L" ";
    attrset(COLOR_PAIR(3));
    mvaddwstr(4, 2 + cols / 2, label.c_str());
    refresh();
    std::this_thread::sleep_until(next + frame);
  }
}
