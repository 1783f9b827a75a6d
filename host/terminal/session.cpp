#include "host/terminal/session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/terminal/palette.h"
#include "host/terminal/text.h"

namespace host::terminal {

namespace {

constexpr int kEscapeDelayMs = 25;  // long enough for an arrow key's bytes, short for Esc

const char* term_name() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

bool utf8_codeset() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The process locale for the session's lifetime: curses reads it to encode what it writes.
class LocaleScope {
 public:
  explicit LocaleScope(const std::string& name) {
    if (const char* now = std::setlocale(LC_ALL, nullptr)) previous_ = now;
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) std::setlocale(LC_ALL, "");
    // The game's text is UTF-8 whatever the environment says.
    if (!utf8_codeset()) std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  std::string previous_ = "C";
};

class Curses {
 public:
  Curses() {
    // Without a terminal on both ends curses would draw into a file or a pipe for ever.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      throw std::runtime_error("no terminal to play in; run it in a terminal window or over SSH");
    }
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
      throw std::runtime_error(std::string("cannot use this terminal (TERM=") + term_name() + ")");
    }
    set_term(screen_);
    // A terminal that cannot move its cursor (TERM=dumb, a printing console) would show the
    // game as one line scrolling on for ever.
    const char* move = tigetstr("cup");
    if (move == nullptr || move == reinterpret_cast<const char*>(-1)) {
      endwin();
      delscreen(screen_);
      throw std::runtime_error(std::string("cannot use this terminal (TERM=") + term_name() +
                               "): it cannot move the cursor");
    }
    cbreak();  // Ctrl-C stays a signal
    noecho();
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    curs_set(0);
    leaveok(stdscr, TRUE);
    // Keys are read between frames; looking for them twice in each update only costs calls.
    typeahead(-1);
    if (has_colors()) {
      start_color();
      // Every cell names its own colours; the terminal's defaults for pair 0 save setting white
      // on black again at the end of each update.
      use_default_colors();
    }
    // Until a screen has once been left and taken up again, this curses writes out every
    // cursor move on its own (two writes or more an update where one does).
    endwin();
    refresh();
  }
  ~Curses() {
    curs_set(1);
    endwin();
    delscreen(screen_);
    std::fflush(stdout);
  }
  Curses(const Curses&) = delete;
  Curses& operator=(const Curses&) = delete;

 private:
  SCREEN* screen_ = nullptr;
};

// A pipe the loop's wait watches beside the keyboard: a byte written to it ends the wait.
class WakePipe {
 public:
  WakePipe() {
    if (pipe2(fds_, O_NONBLOCK | O_CLOEXEC) != 0) {
      throw std::runtime_error("cannot make the wake-up pipe");
    }
  }
  ~WakePipe() {
    close(fds_[0]);
    close(fds_[1]);
  }
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  int read_end() const { return fds_[0]; }
  int write_end() const { return fds_[1]; }
  void wake() const {
    const char byte = 1;
    (void)!write(fds_[1], &byte, 1);  // a full pipe already wakes
  }
  void drain() const {
    char bytes[64];
    while (read(fds_[0], bytes, sizeof bytes) > 0) {
    }
  }

 private:
  int fds_[2] = {-1, -1};
};

// The signals that end a wait: a resize, and a stop. Their handlers (curses' and the stop
// flag's) are chained with one that also writes to the wake pipe, so that one arriving just
// before the wait begins still ends it.
constexpr int kWakeSignals[] = {SIGWINCH, SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t g_wake_fd = -1;
struct sigaction g_chained[std::size(kWakeSignals)];
bool g_chaining[std::size(kWakeSignals)];

extern "C" void wake_on_signal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  for (std::size_t i = 0; i < std::size(kWakeSignals); ++i) {
    if (kWakeSignals[i] != signal) continue;
    const struct sigaction& chained = g_chained[i];
    if ((chained.sa_flags & SA_SIGINFO) != 0) {
      chained.sa_sigaction(signal, info, context);
    } else {
      chained.sa_handler(signal);
    }
  }
  const char byte = 1;
  if (g_wake_fd >= 0) (void)!write(g_wake_fd, &byte, 1);
  errno = saved;
}

class SignalWake {
 public:
  explicit SignalWake(int fd) {
    g_wake_fd = fd;
    for (std::size_t i = 0; i < std::size(kWakeSignals); ++i) {
      struct sigaction now {};
      sigaction(kWakeSignals[i], nullptr, &now);
      // Only a handler that returns is chained: a default or ignored signal is left as it is.
      const bool handled = (now.sa_flags & SA_SIGINFO) != 0 ||
                           (now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN);
      g_chaining[i] = handled;
      if (!handled) continue;
      g_chained[i] = now;
      struct sigaction ours = now;
      ours.sa_flags = (now.sa_flags | SA_SIGINFO) & ~SA_RESETHAND;
      ours.sa_sigaction = wake_on_signal;
      sigaction(kWakeSignals[i], &ours, nullptr);
    }
  }
  ~SignalWake() {
    for (std::size_t i = 0; i < std::size(kWakeSignals); ++i) {
      if (g_chaining[i]) sigaction(kWakeSignals[i], &g_chained[i], nullptr);
    }
    g_wake_fd = -1;
  }
  SignalWake(const SignalWake&) = delete;
  SignalWake& operator=(const SignalWake&) = delete;
};

enum class Palette { None, Eight, Full };

Palette palette_of_terminal() {
  if (!has_colors()) return Palette::None;
  if (COLORS >= 256) return Palette::Full;
  return COLORS >= 8 ? Palette::Eight : Palette::None;
}

}  // namespace

struct Session::Impl {
  explicit Impl(const std::string& locale) : locale(locale), palette(palette_of_terminal()) {}

  // How a cell looks on this terminal: its colour pair and attributes. Cells that differ only
  // in a tint the terminal cannot show (a bar shading by a hair each frame) look the same.
  struct Look {
    short pair = 0;
    attr_t attributes = A_NORMAL;
    friend bool operator==(const Look&, const Look&) = default;
  };

  LocaleScope locale;
  Curses curses;  // after the locale: curses takes the encoding at start
  Palette palette;
  std::map<std::pair<int, int>, short> pairs;
  // What the terminal shows, as last put, and how it looks there: a cell the same as there is
  // not put again, so a frame costs what changed in it, not the whole screen's conversion to
  // curses cells.
  std::vector<Cell> shown;
  std::vector<Look> shown_looks;
  int shown_cols = 0, shown_rows = 0;
  bool forget_shown = false;
  // Shared with the wakers handed out, which may be called after the session has ended.
  std::shared_ptr<WakePipe> wake = std::make_shared<WakePipe>();
  SignalWake signal_wake{wake->write_end()};  // after curses, which sets its resize handler
  bool key_last = false;  // the last wait gave a key: curses may hold more bytes it read
  // The last cell's colours and their look: neighbouring cells mostly share them.
  std::optional<Cell> last;
  Look last_look;

  // A colour pair for the two terminal colours; pairs are handed out as cells need them.
  short pair_for(int fg, int bg) {
    const auto key = std::make_pair(fg, bg);
    if (auto it = pairs.find(key); it != pairs.end()) return it->second;
    const int limit = std::min(COLOR_PAIRS, 32767) - 1;
    if (static_cast<int>(pairs.size()) >= limit) {
      pairs.clear();  // redefined as this frame goes
      // Cells put before may change colour: every one is put again next frame (not during this
      // one, which is still reading what was shown).
      forget_shown = true;
      last.reset();
    }
    const auto pair = static_cast<short>(pairs.size() + 1);
    init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
    pairs.emplace(key, pair);
    return pair;
  }

  Look look_of(const Cell& cell) {
    if (last && cell.fg == last->fg && cell.bg == last->bg && cell.bold == last->bold) {
      return last_look;
    }
    Look look{0, cell.bold ? A_BOLD : A_NORMAL};
    switch (palette) {
      case Palette::Full: {
        const auto c = cell_colors_256(cell.fg, cell.bg);
        look.pair = pair_for(c.fg, c.bg);
        break;
      }
      case Palette::Eight: {
        const auto c = cell_colors_8(cell.fg, cell.bg);
        look.pair = pair_for(c.fg, c.bg);
        break;
      }
      case Palette::None:
        if (reverse_without_colors(cell.bg)) look.attributes |= A_REVERSE;
        break;
    }
    last = Cell{"", cell.fg, cell.bg, cell.bold};
    last_look = look;
    return look;
  }

  void put(int col, int row, const Cell& cell, const Look& look) {
    wchar_t text[CCHARW_MAX + 1] = {L' '};
    std::size_t n = 0;
    for (std::string_view rest = cell.glyph; !rest.empty() && n < CCHARW_MAX;) {
      text[n++] = static_cast<wchar_t>(next_code_point(rest));
    }
    cchar_t out;
    setcchar(&out, text, look.attributes, look.pair, nullptr);
    mvwadd_wch(stdscr, row, col, &out);  // ERR in the bottom-right cell, which is still drawn
  }
};

Session::Session(const std::string& locale) : impl_(std::make_unique<Impl>(locale)) {}

Session::~Session() = default;

int Session::cols() const {
  return getmaxx(stdscr);
}

int Session::rows() const {
  return getmaxy(stdscr);
}

void Session::forget_shown() {
  impl_->shown.clear();
}

void Session::show(const Screen& screen) {
  const int rows = std::min(screen.rows(), this->rows());
  const int cols = std::min(screen.cols(), this->cols());
  auto& shown = impl_->shown;
  bool all = false;
  const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  if (impl_->shown_cols != cols || impl_->shown_rows != rows || shown.size() != cells) {
    shown.assign(cells, Cell{"\n"});  // matches no cell: all are put
    impl_->shown_looks.assign(cells, {});
    impl_->shown_cols = cols;
    impl_->shown_rows = rows;
    all = true;
  }
  // A screen drawn again in parts differs only there (a cell more each side: a wide letter).
  std::vector<CellRect> parts{{0, 0, cols, rows}};
  if (!all && !screen.limits().empty()) {
    parts.clear();
    for (const CellRect& part : screen.limits()) {
      parts.push_back(
          CellRect{part.col - 1, part.row, part.cols + 2, part.rows}.intersect({0, 0, cols, rows}));
    }
  }
  bool changed = false;
  for (const CellRect& part : parts) {
    for (int r = part.row; r < part.bottom(); ++r) {
      for (int c = part.col; c < part.right(); ++c) {
        const Cell& cell = screen.at(c, r);
        const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                              static_cast<std::size_t>(c);
        Cell& was = shown[i];
        if (cell == was) continue;
        const Impl::Look look = impl_->look_of(cell);
        const bool same_glyph = cell.glyph == was.glyph;
        was = cell;
        if (same_glyph && look == impl_->shown_looks[i]) continue;
        impl_->shown_looks[i] = look;
        changed = true;
        // Empty: the right half of a wide letter.
        if (!cell.glyph.empty()) impl_->put(c, r, cell, look);
      }
    }
  }
  if (impl_->forget_shown) {
    shown.clear();
    impl_->forget_shown = false;
  }
  if (!changed) return;
  wnoutrefresh(stdscr);
  doupdate();
}

std::optional<KeyPress> Session::next_key(int timeout_ms) {
  // What curses can answer without waiting: keys it has read, bytes come, a resize.
  const auto key_now = [this]() -> std::optional<KeyPress> {
    wtimeout(stdscr, 0);
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    impl_->key_last = status != ERR;
    if (status == ERR) return std::nullopt;
    return key_press(static_cast<int>(code), status == KEY_CODE_YES);
  };
  // Curses reads a key's bytes one by one and keeps only what a key it gave left over.
  if (impl_->key_last || timeout_ms == 0) {
    if (auto key = key_now()) return key;
    if (timeout_ms == 0) return std::nullopt;
  }
  // The keyboard and the waker, which a resize or a stop signal also calls.
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {impl_->wake->read_end(), POLLIN, 0}};
  const int ready = poll(watched, 2, timeout_ms < 0 ? -1 : timeout_ms);
  if (ready == 0) return std::nullopt;
  const bool woken = ready > 0 && (watched[1].revents & POLLIN) != 0;
  if (woken) impl_->wake->drain();
  // A resize is a key of curses': it is asked whenever the wait ended early.
  if (ready > 0 && watched[0].revents == 0 && !woken) return std::nullopt;
  return key_now();
}

std::function<void()> Session::waker() const {
  return [pipe = impl_->wake] { pipe->wake(); };
}

}  // namespace host::terminal
