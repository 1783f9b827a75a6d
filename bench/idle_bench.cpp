// What the game costs while the player thinks, beside floors measured in the same run, each
// goal judged on the worst of several runs, floor and game in turn, with the spread:
//   idle CPU and wake-ups from /proc over a window of real time: the real yarisma binary at its
//   defaults (default window, no options) on question 1 from half a second after its first
//   picture, and in X on question 3 (typed to by keys, its answers known from the seed) and
//   under the audience and loss panels, against a window asleep in SDL_WaitEvent and a 60 Hz
//   redraw of 20 text textures (sdl_floors); the sound device's own wake-ups on question 1
//   CPU per whole frame of the question and of the audience panel against the floor drawing as
//   many texts (for the panel: as many dimmed and the panel's over them), in one process in turn
//   start to the first quiz frame and peak memory against a program that shows as many texts once
// A burst from another process lengthens a measurement and never shortens one: a frame's and a
// start's figure in a run is each side's quickest of several tries, floor and game in turn.
//   the terminal front-end in a pseudo-terminal: CPU and bytes written, question 1's countdown
//   and the panels, against an ncursesw program drawing the same countdown at 30 Hz
//   (terminal_floor)
// on the off-screen video driver and, when Xvfb is installed, in a real X window. Off screen no
// key reaches the binary: without X, question 3 and the panels are a game in a child of this
// program there. It always exits 0 when it could measure: timings are for people to read, not for
// CI to fail on.
//
//   idle_bench            10 s windows, 5 runs, 21 to 63 starts a run
//   idle_bench --short    2 s windows, 3 runs, 15 to 45 starts a run (CI); idle figures over
//                         2 s are rougher
//   idle_bench [--short] --terminal   the terminal's figures alone

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/floor_window.h"
#include "bench/quiz_texts.h"
#include "bench/x_keys.h"
#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "host/input/tap_target.h"
#include "host/sdl/desktop_font.h"
#include "host/sdl/frontend.h"
#include "host/sdl/sdl_audio.h"
#include "host/services/offline_ads.h"
#include "host/terminal/grid.h"
#include "host/widgets/animator.h"
#include "host/widgets/button.h"
#include "host/widgets/label.h"
#include "scenes/scenes.h"
#include "scenes/synth.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// ---- a child process and its counters in /proc ----------------------------------------------

struct Usage {
  double cpu = 0;                 // seconds, all threads, in the kernel's ticks (10 ms)
  std::map<long, double> on_cpu;  // seconds by thread, to the nanosecond (schedstat)
  // Voluntary context switches by thread: each one a wake-up. A thread preempted while it runs
  // is the machine's load, not a wake-up of its own.
  std::map<long, long> switches;
  std::map<long, bool> sound;  // by thread: SDL's sound device thread
};

// CPU seconds between two samples. Ticks are too coarse for a short window of an idle game
// (one tick in 2 s is 0.5 %), so each thread's own nanoseconds are summed; when a thread ended
// meanwhile, only the process's ticks still hold its share.
double cpu_between(const Usage& a, const Usage& b) {
  double sum = 0;
  for (const auto& [tid, seconds] : a.on_cpu) {
    if (b.on_cpu.find(tid) == b.on_cpu.end()) return b.cpu - a.cpu;
  }
  for (const auto& [tid, seconds] : b.on_cpu) {
    auto before = a.on_cpu.find(tid);
    sum += seconds - (before != a.on_cpu.end() ? before->second : 0);
  }
  return a.on_cpu.empty() ? b.cpu - a.cpu : sum;
}

// Wake-ups between two samples (of the sound device's threads only, if asked); a thread that
// ended meanwhile (the sound device closing for a rest) takes its own with it.
long wakeups_between(const Usage& a, const Usage& b, bool sound_only = false) {
  long n = 0;
  for (const auto& [tid, count] : b.switches) {
    if (sound_only && !b.sound.at(tid)) continue;
    auto before = a.switches.find(tid);
    n += count - (before != a.switches.end() ? before->second : 0);
  }
  return n;
}

Usage usage_of(pid_t pid) {
  Usage u;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const auto close = text.rfind(')');
  if (close == std::string::npos) return u;
  std::istringstream fields(text.substr(close + 2));
  std::vector<std::string> f((std::istream_iterator<std::string>(fields)), {});
  if (f.size() > 13) {
    u.cpu = (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    const long tid = std::stol(task.path().filename().string());
    std::ifstream schedstat(task.path() / "schedstat");
    if (double ns = 0; schedstat >> ns) u.on_cpu[tid] = ns * 1e-9;
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    u.sound[tid] = name.starts_with("SDLAudio");
    std::ifstream status(task.path() / "status");
    long& count = u.switches[tid];
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) {
        count += std::stol(line.substr(line.find(':') + 1));
      }
    }
  }
  return u;
}

struct Child {
  pid_t pid = -1;
  int out = -1;  // its stdout, when asked for
};

Child spawn(const std::vector<std::string>& argv, bool read_output) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipe_fds[2] = {-1, -1};
  if (read_output && pipe(pipe_fds) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Child c;
  if (posix_spawnp(&c.pid, args[0], &actions, nullptr, args.data(), environ) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pipe_fds[1] >= 0) close(pipe_fds[1]);
  c.out = pipe_fds[0];
  return c;
}

std::string read_line(int fd) {
  std::string line;
  char ch = 0;
  while (fd >= 0 && read(fd, &ch, 1) == 1 && ch != '\n') line += ch;
  return line;
}

struct Idle {
  double cpu_percent = -1;
  double wakeups = -1;        // a second
  double sound_wakeups = -1;  // a second, the sound device's threads
};

// Samples the child over `seconds` from when it says `ready` (or at once), `settle` seconds and
// `then` (false: no sample) later; then ends it.
Idle sample(Child c, double seconds, const std::string& ready, double settle,
            const std::function<bool(pid_t)>& then = {}) {
  Idle r;
  if (c.pid < 0) return r;
  bool ok = ready.empty() || read_line(c.out) == ready;
  if (ok) std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  if (ok && then) ok = then(c.pid);
  if (ok) {
    const Usage a = usage_of(c.pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const Usage b = usage_of(c.pid);
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    r.cpu_percent = 100 * cpu_between(a, b) / took;
    r.wakeups = static_cast<double>(wakeups_between(a, b)) / took;
    r.sound_wakeups = static_cast<double>(wakeups_between(a, b, true)) / took;
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, nullptr, 0);
  if (c.out >= 0) close(c.out);
  return r;
}

struct Start {
  double seconds = -1;  // the quickest, to the first picture
  double whole = -1;    // the quickest, to the end of the run: the first picture and the way out
  double peak_mib = -1;
};

// One start timed to its "shown" line, the moment its first picture is on screen (the game
// writes it where YARISMA_FIRST_FRAME_FD says), and to its exit; false when it failed.
bool time_start(const std::vector<std::string>& argv, std::vector<double>& shown_at,
                std::vector<double>& ended_at, long& peak) {
  const auto t0 = Clock::now();
  Child c = spawn(argv, true);
  if (c.pid < 0) return false;
  const bool shown = read_line(c.out) == "shown";
  const auto t1 = Clock::now();
  int status = 0;
  rusage ru{};
  wait4(c.pid, &status, 0, &ru);
  close(c.out);
  if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  shown_at.push_back(std::chrono::duration<double>(t1 - t0).count());
  ended_at.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  peak = std::max(peak, ru.ru_maxrss);
  return true;
}

// The floor's starts and the game's, taken in turn, each after a pause, so that none starts while
// the display server still clears away the last one's window. A burst from another process
// lengthens a start and never shortens one: each side's quickest is its figure. On a loaded
// machine a quick start is a rare moment, so the pairs go on past `runs` (up to three times as
// many) until each side's quickest has been seen twice, its next quickest within 5 %: one lucky
// moment on one side alone is not a figure.
std::pair<Start, Start> starts(const std::vector<std::string>& floor_argv,
                               const std::vector<std::string>& game_argv, int runs) {
  std::vector<double> shown[2], ended[2];
  long peak[2] = {0, 0};
  bool ok[2] = {true, true};
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
  const auto seen_twice = [](std::vector<double> v) {
    std::partial_sort(v.begin(), v.begin() + 2, v.end());
    return v[1] <= v[0] * 1.05;
  };
  for (int i = 0; i < 3 * runs && ok[0] && ok[1] &&
                  (i < runs || !seen_twice(shown[0]) || !seen_twice(shown[1]));
       ++i) {
    pause();
    ok[0] = ok[0] && time_start(floor_argv, shown[0], ended[0], peak[0]);
    pause();
    setenv("YARISMA_FIRST_FRAME_FD", "1", 1);
    ok[1] = ok[1] && time_start(game_argv, shown[1], ended[1], peak[1]);
    unsetenv("YARISMA_FIRST_FRAME_FD");
  }
  Start result[2];
  for (int k = 0; k < 2; ++k) {
    if (!ok[k]) continue;
    result[k] = {*std::min_element(shown[k].begin(), shown[k].end()),
                 *std::min_element(ended[k].begin(), ended[k].end()),
                 static_cast<double>(peak[k]) / 1024};
  }
  return {result[0], result[1]};
}

// ---- the game, in a child of its own ----------------------------------------------------------

double process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void tap_key(host::Engine& engine, std::string_view key) {
  if (auto b = host::button_for_key(engine, key)) engine.tap(b);
}

// Whether a widget still moves: a pulse, a nudge, a fade.
bool pulsing(host::Engine& engine) {
  bool any = false;
  engine.for_each_shown([&](host::Object& o) {
    if (auto a = o.get<host::Animator>(); a && !a->resting()) any = true;
  });
  return any;
}

// A game in a child of this program, where no key reaches the binary (off screen), 1280x720 as
// the binary's default, left as a player leaves it: "question" (the third question, its 45 s
// countdown running, once the title's pulse after the last answer is over), "panel" (audience
// joker open), "loss" (the panel after a wrong answer), each once its sound has ended.
// Then says "ready" and plays on as the game does. "frames": CPU per whole frame instead.
int child(const std::string& mode, int texts, int over) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  engine.random().seed(7);
  scenes::register_game_scenes(engine.scenes());
  host::sdl::Frontend frontend(engine, {1280, 720, false, false}, host::sdl::platform_fonts);
  auto audio = std::make_unique<host::sdl::SdlAudio>(engine.log(), scenes::synth::sound_bank());
  host::sdl::SdlAudio* sound = audio.get();
  engine.set_audio(std::move(audio));
  engine.load_scene_now(scenes::kQuizScene);
  frontend.run(
      0, [sound] { sound->open(); }, 0.5);
  auto& game = *engine.find("Yonetici")->get<yonetici2>();
  if (mode == "panel") tap_key(engine, "S");
  if (mode == "question") {
    while (game.hangi < 3) {
      for (const auto& b : game.cevap_buttonlari) {
        if (game::is_right(game, b->object())) engine.tap(b);
      }
      const int level = game.hangi;
      while (game.hangi == level || engine.routine_count() > 0) frontend.run(0, {}, 0.2);
    }
    while (pulsing(engine)) frontend.run(0, {}, 0.2);
  }
  if (mode == "loss") {
    for (const auto& b : game.cevap_buttonlari) {
      if (!game::is_right(game, b->object())) {
        engine.tap(b);
        break;
      }
    }
    while (!game.kayipettin_pnl->active_self() || pulsing(engine)) frontend.run(0, {}, 0.2);
  }
  if (mode == "frames") {
    // CPU per frame: a step and a full drawing, for the question, then with the panel open,
    // each beside the floor's picture of as many texts (under the panel dimmed, the panel's
    // bright over them), in turn: tries of 60 frames of each, floor and game alternately, so
    // that a slow moment of the machine falls on both; a burst lengthens a try, never shortens
    // one, so each side's figure is its quickest try.
    bench::FloorWindow floor(1280, 720, texts + over);
    auto per_frame = [&](int n, const std::function<void()>& draw) {
      const double t0 = process_cpu();
      for (int i = 0; i < n; ++i) draw();
      return (process_cpu() - t0) / n * 1e3;
    };
    const auto game_frame = [&] {
      frontend.pump_events();
      engine.step(1.0f / 60);
      engine.mark_changed();  // the whole picture, not the part a partial redraw would do
      frontend.redraw();
    };
    const auto floor_frame = [&](std::size_t dimmed, std::size_t lines) {
      return [&floor, dimmed, lines] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        floor.draw(dimmed, lines);
      };
    };
    auto quickest = [&](const std::function<void()>& floor_draw) {
      per_frame(30, floor_draw);
      per_frame(30, game_frame);
      double floor_best = 1e18, game_best = 1e18;
      for (int attempt = 0; attempt < 8; ++attempt) {
        floor_best = std::min(floor_best, per_frame(60, floor_draw));
        game_best = std::min(game_best, per_frame(60, game_frame));
      }
      return std::pair{floor_best, game_best};
    };
    const auto all = static_cast<std::size_t>(texts + over);
    const auto [floor_question, question] =
        quickest(floor_frame(0, static_cast<std::size_t>(texts)));
    tap_key(engine, "S");
    const auto [floor_panel, panel] = quickest(floor_frame(static_cast<std::size_t>(texts), all));
    std::printf("%f %f %f %f\n", floor_question, question, floor_panel, panel);
    return 0;
  }
  // Idle is once the moment's sound is over too: while a clip plays, the device must run.
  frontend.run(0, {}, 0.3);
  while (sound->sounding_for() > 0) frontend.run(0, {}, 0.2);
  std::printf("ready\n");
  std::fflush(stdout);
  frontend.run(0, {}, 1e9);
  return 0;
}

// ---- the real binary -------------------------------------------------------------------------

// What a player who knows the answers of a seeded game types, from the same draws in an engine
// of this program's own.
struct Answers {
  std::string right;  // the keys of questions 1 and 2's right options
  char wrong = 0;     // a wrong option of question 1
  double settle = 0;  // seconds from an answer to the next question at rest
};

Answers answers_of(std::uint64_t seed) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  engine.random().seed(seed);
  scenes::register_game_scenes(engine.scenes());
  engine.load_scene_now(scenes::kQuizScene);
  engine.step(0);
  auto& game = *engine.find("Yonetici")->get<yonetici2>();
  Answers a;
  for (int level = 1; level <= 2; ++level) {
    const auto& buttons = game.cevap_buttonlari;
    std::size_t right = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (game::is_right(game, buttons[i]->object())) {
        right = i;
      } else if (level == 1 && a.wrong == 0) {
        a.wrong = static_cast<char>('a' + i);
      }
    }
    a.right += static_cast<char>('a' + right);
    engine.tap(buttons[right]);
    double t = 0;
    for (; (game.hangi == level || engine.routine_count() > 0 || pulsing(engine)) && t < 60;
         t += 1.0 / 60) {
      engine.step(1.0f / 60);
    }
    a.settle = std::max(a.settle, t);
  }
  return a;
}

// Each start of the binary keeps its records in a folder of its own, so that a game that ended
// shows by its record.
std::string g_data_root;
int g_games = 0;

struct Game {
  Child child;
  std::string records;  // the game's records file: a finished game counts itself there
};

// Games the records file counts as played; 0 without the file.
int games_played(const std::string& records) {
  std::ifstream in(records);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto at = text.find("\"played\":");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 9);
}

// yarisma with `options`, saying "shown" on its stdout at its first picture.
Game start_game(const std::vector<std::string>& options) {
  const std::string data = g_data_root + "/" + std::to_string(++g_games);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("YARISMA_FIRST_FRAME_FD", "1", 1);
  std::vector<std::string> argv{YARISMA_EXE};
  argv.insert(argv.end(), options.begin(), options.end());
  Game g{spawn(argv, true), data + "/yarisma/records.json"};
  unsetenv("YARISMA_FIRST_FRAME_FD");
  setenv("XDG_DATA_HOME", g_data_root.c_str(), 1);
  return g;
}

// Waits (up to 20 s) until the binary's clips are made, on a thread of their own after its first
// picture: a good part of a second of CPU once a start, which on a loaded machine runs past the
// first half second of question 1; not what the game costs while the player thinks.
bool clips_made(pid_t pid) {
  for (int i = 0; i < 400; ++i) {
    bool making = false;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
      std::ifstream comm(task.path() / "comm");
      std::string name;
      making = making || (std::getline(comm, name) && name == "clips");
    }
    if (!making) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Types `keys` into the binary's window, each after `wait` seconds, then waits once more.
std::function<bool(pid_t)> typing(std::string keys, double wait) {
  return [keys, wait](pid_t pid) {
    for (char key : keys) {
      if (!bench::press_key(pid, key)) return false;
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return true;
  };
}

// ---- the terminal, in a pseudo-terminal -------------------------------------------------------

// What a program costs in a pty of cols x rows: CPU and the bytes it writes to the terminal.
struct TermIdle {
  double cpu_percent = -1;
  double bytes = -1;  // a second
};

// Runs argv in a pty until its output holds "PARA" (the stage, in the game and the floor), types
// `keys`, waits for `shown` in what follows, lets it settle, then samples it over `seconds`.
// After keys it settles once it has written nothing for a second, and not before three seconds
// (the advert a panel asks for comes 1.5 s after it opens); otherwise in half a second.
TermIdle in_pty(const std::vector<std::string>& argv, int cols, int rows, const std::string& keys,
                const std::string& shown, double seconds) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    ioctl(0, TIOCSWINSZ, &size);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  std::atomic<long> written{0};
  std::mutex lock;
  std::string text;  // what it wrote, until the benchmark has seen what it waits for
  std::atomic<bool> keep_text{true};
  std::thread drain([&] {
    char buf[4096];
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) {
      written += n;
      if (keep_text) {
        std::lock_guard<std::mutex> hold(lock);
        text.append(buf, static_cast<std::size_t>(n));
      }
    }
  });
  // Waits for `what` in the output, from `from` on; false after 20 s.
  auto wait_for = [&](const std::string& what, std::size_t from) {
    for (int i = 0; i < 2000; ++i) {
      {
        std::lock_guard<std::mutex> hold(lock);
        if (text.find(what, from) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };
  TermIdle r;
  bool ok = wait_for("PARA", 0);
  std::size_t typed_at = 0;
  {
    std::lock_guard<std::mutex> hold(lock);
    typed_at = text.size();
  }
  if (ok && !keys.empty()) ok = write(master, keys.data(), keys.size()) == ssize_t(keys.size());
  if (ok && !shown.empty()) ok = wait_for(shown, typed_at);
  keep_text = false;
  if (ok && keys.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (int i = 0; ok && !keys.empty(); ++i) {
    const long before = written;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (written == before && i >= 2) break;
    ok = i < 10;
  }
  if (ok) {
    const Usage a = usage_of(pid);
    const long bytes0 = written;
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const Usage b = usage_of(pid);
    const long bytes1 = written;
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    r.cpu_percent = 100 * cpu_between(a, b) / took;
    r.bytes = static_cast<double>(bytes1 - bytes0) / took;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  drain.join();
  return r;
}

// The countdown bar's width in cells on a terminal of this size, as the game lays it out: the
// floor draws a bar as wide.
int bar_cells(int cols, int rows) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  scenes::register_game_scenes(engine.scenes());
  engine.set_viewport(host::terminal::viewport_of(cols, rows));
  engine.load_scene_now(scenes::kQuizScene);
  engine.step(0);
  const auto& game = *engine.find("Yonetici")->get<yonetici2>();
  const host::terminal::Grid grid(cols, rows, {engine.viewport().width, engine.viewport().height});
  return grid.cells_of(game.timer_bar->object().rect().world_rect()).cols;
}

// The game (question 1, as a player starts it) and the 30 Hz floor, taken in turn `runs` times.
struct TermPair {
  std::vector<TermIdle> game, floor;
};

// `slower`: the floor's countdown runs that many times slower than real time.
TermPair term_runs(int runs, int cols, int rows, const std::string& keys, const std::string& shown,
                   double slower, double seconds) {
  TermPair p;
  const std::vector<std::string> game{YARISMA_EXE, "--terminal", "--seed", "7"};
  const std::vector<std::string> floor{
      TERMINAL_FLOOR_EXE, "15", std::to_string(bar_cells(cols, rows)), std::to_string(slower)};
  for (int i = 0; i < runs; ++i) {
    p.floor.push_back(in_pty(floor, cols, rows, "", "", seconds));
    p.game.push_back(in_pty(game, cols, rows, keys, shown, seconds));
  }
  return p;
}

// ---- the table --------------------------------------------------------------------------------

int failures = 0;

// How a figure is judged on each run: for reading only, as a ratio to its floor, or on its own
// where the floor is nothing at all (its floor, if any, shown beside it).
enum class Goal { Reading, Ratio, AtMost };

// One figure over the runs: the worst run's figure, its floor and what is judged, the goal and
// PASS or FAIL, and the spread of what is judged (for a floor: of the figure) over the runs.
void judged(const std::string& what, const std::vector<double>& game,
            const std::vector<double>& floor, const std::string& unit, Goal kind, double goal = 0,
            const std::vector<double>& ratios = {}) {
  const bool has_floor = !floor.empty();
  auto value = [&](std::size_t i) {
    switch (kind) {
      case Goal::Ratio:
        if (i < ratios.size()) return ratios[i];
        return floor[i] > 0 ? game[i] / floor[i] : 1e18;
      case Goal::AtMost:
        return game[i];
      default:
        return has_floor && floor[i] > 0 ? game[i] / floor[i] : game[i];
    }
  };
  bool measured = !game.empty() && (!has_floor || floor.size() == game.size());
  for (std::size_t i = 0; measured && i < game.size(); ++i) {
    measured = game[i] >= 0 && (!has_floor || floor[i] >= 0);
  }
  if (!measured) {
    if (kind != Goal::Reading) ++failures;
    std::printf("  %-44s %10s %36s  %s\n", what.c_str(), "n/a", "",
                kind != Goal::Reading ? "FAIL" : "");
    return;
  }
  std::size_t worst = 0;
  double least = value(0);
  for (std::size_t i = 1; i < game.size(); ++i) {
    least = std::min(least, value(i));
    if (value(i) > value(worst)) worst = i;
  }
  if (kind == Goal::Reading && !has_floor) {  // a floor's own figure: its highest
    worst = static_cast<std::size_t>(std::max_element(game.begin(), game.end()) - game.begin());
  }
  const double most = value(worst);
  char floor_text[32] = "-", ratio_text[32] = "-", goal_text[32] = "-", spread[64];
  if (has_floor) {
    std::snprintf(floor_text, sizeof floor_text, "%.3f %s", floor[worst], unit.c_str());
    if (floor[worst] > 0 && kind != Goal::AtMost) {
      std::snprintf(ratio_text, sizeof ratio_text, "%.2fx",
                    worst < ratios.size() ? ratios[worst] : game[worst] / floor[worst]);
    }
  }
  const bool ratio = kind == Goal::Ratio ||
                     (kind == Goal::Reading && has_floor &&
                      std::all_of(floor.begin(), floor.end(), [](double f) { return f > 0; }));
  if (ratio) {
    std::snprintf(spread, sizeof spread, "(%zu runs: %.2fx-%.2fx)", game.size(), least, most);
  } else {
    const auto [low, high] = std::minmax_element(game.begin(), game.end());
    std::snprintf(spread, sizeof spread, "(%zu runs: %.3f-%.3f)", game.size(), *low, *high);
  }
  const char* verdict = "";
  if (kind != Goal::Reading) {
    const bool pass = most <= goal;
    if (!pass) ++failures;
    verdict = pass ? "PASS" : "FAIL";
    if (kind == Goal::Ratio) std::snprintf(goal_text, sizeof goal_text, "<= %.2fx", goal);
    if (kind == Goal::AtMost) std::snprintf(goal_text, sizeof goal_text, "<= %.2f", goal);
  }
  std::printf("  %-44s %9.3f %-5s %14s %8s %10s  %4s  %s\n", what.c_str(), game[worst],
              unit.c_str(), floor_text, ratio_text, goal_text, verdict, spread);
}

// One terminal goal: the worst run's ratio against its own floor (plus `slack` on the floor, in
// the figure's unit), with the spread of the ratios over the runs.
void term_row(const std::string& what, const TermPair& p, double TermIdle::*figure,
              const std::string& unit, double goal, double slack = 0) {
  double worst = -1, least = 1e18, game = -1, floor = -1;
  for (std::size_t i = 0; i < p.game.size(); ++i) {
    const double g = p.game[i].*figure, f = p.floor[i].*figure;
    if (g < 0 || f < 0 || !(f + slack > 0)) {
      worst = -1;
      break;
    }
    const double ratio = g / (f + slack);
    least = std::min(least, ratio);
    if (ratio > worst) {
      worst = ratio;
      game = g;
      floor = f;
    }
  }
  if (worst < 0) {
    ++failures;
    std::printf("  %-44s %10s %36s  FAIL\n", what.c_str(), "n/a", "");
    return;
  }
  const bool pass = worst <= goal;
  if (!pass) ++failures;
  char floor_text[32], ratio_text[32], goal_text[32];
  std::snprintf(floor_text, sizeof floor_text, "%.3f %s", floor, unit.c_str());
  std::snprintf(ratio_text, sizeof ratio_text, "%.2fx", worst);
  std::snprintf(goal_text, sizeof goal_text, "<= %.2fx", goal);
  std::printf("  %-44s %9.3f %-5s %14s %8s %10s  %s  (%zu runs: %.2fx-%.2fx)\n", what.c_str(), game,
              unit.c_str(), floor_text, ratio_text, goal_text, pass ? "PASS" : "FAIL",
              p.game.size(), least, worst);
}

// A figure that must be nothing at all in every run: the most any run wrote.
void term_nothing_row(const std::string& what, const std::vector<TermIdle>& runs,
                      double TermIdle::*figure, const std::string& unit) {
  double most = 0;
  for (const auto& r : runs) most = (r.*figure < 0 || most < 0) ? -1 : std::max(most, r.*figure);
  const bool pass = most == 0;
  if (!pass) ++failures;
  if (most < 0) {
    std::printf("  %-44s %10s %36s  FAIL\n", what.c_str(), "n/a", "");
    return;
  }
  std::printf("  %-44s %9.3f %-5s %14s %8s %10s  %s  (%zu runs)\n", what.c_str(), most,
              unit.c_str(), "-", "-", "0", pass ? "PASS" : "FAIL", runs.size());
}

struct Display {
  std::string name;
  std::vector<std::pair<std::string, std::string>> env;
};

void with_env(const Display& d) {
  for (const auto& [k, v] : d.env) setenv(k.c_str(), v.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  if (argc > 2 && std::string(argv[1]) == "--child") {
    return child(argv[2], argc > 3 ? std::atoi(argv[3]) : 0, argc > 4 ? std::atoi(argv[4]) : 0);
  }
  const bool quick = argc > 1 && std::string(argv[1]) == "--short";
  setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is measured
  const double seconds = quick ? 2 : 10;
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  // --terminal (after --short, if any): the terminal's figures alone.
  const bool terminal_only = std::string(argv[argc - 1]) == "--terminal";
  std::vector<Display> displays{{"offscreen", {{"SDL_VIDEODRIVER", "offscreen"}}}};
  if (terminal_only) displays.clear();
  pid_t xvfb = -1;
  if (!terminal_only && std::system("command -v Xvfb >/dev/null 2>&1") == 0) {
    const std::string display = ":" + std::to_string(90 + getpid() % 500);
    Child x = spawn({"Xvfb", display, "-screen", "0", "1600x900x24", "-nolisten", "tcp"}, false);
    xvfb = x.pid;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    displays.push_back({"Xvfb", {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display}}});
  }

  char data_root[] = "/tmp/idle_bench_games.XXXXXX";
  if (mkdtemp(data_root) != nullptr) g_data_root = data_root;
  setenv("XDG_DATA_HOME", data_root, 1);  // the starts' records too: not the player's
  const int rounds = quick ? 3 : 5;       // runs of every figure, floor and game in turn
  const int starts_a_run = quick ? 15 : 21;
  const int texts = bench::quiz_texts();
  const int panel_texts = bench::quiz_texts(true);
  // The audience panel is measured once its murmur is over, and the advert it asks for (1.5 s
  // after it opens) is in.
  const double panel_settle =
      std::max(3.0, static_cast<double>(scenes::synth::seyirci(scenes::synth::kRate).size()) /
                            scenes::synth::kRate +
                        0.5);
  const Answers answers = answers_of(7);
  std::printf(
      "idle_bench%s: %.0f s windows, worst of %d runs, the quickest of %d or more starts a run, "
      "dummy audio; in X question 3 is %.1f s of answers away\n",
      quick ? " --short" : "", seconds, rounds, starts_a_run, 2 * (answers.settle + 1.0));
  std::printf("  %-44s %15s %14s %8s %10s\n", "figure", "measured", "floor", "ratio", "goal");
  for (const auto& d : displays) {
    with_env(d);
    const bool keys = d.name == "Xvfb";  // keys reach the binary in X only
    // Off screen, question 3 and the panels are a game in a child, and only where there is no X
    // to measure the binary in.
    const bool in_child = !keys && xvfb < 0;
    std::printf("%s\n", keys       ? "Xvfb (the binary throughout)"
                        : in_child ? "offscreen (question 3 and the panels: a game in a child)"
                                   : "offscreen (question 3 and the panels: in X below)");
    struct Figures {
      std::vector<double> cpu, wakeups, sound;
      void add(const Idle& i) {
        cpu.push_back(i.cpu_percent);
        wakeups.push_back(i.wakeups);
        sound.push_back(i.sound_wakeups);
      }
    } waiting, redraw, first, third, panel, loss;
    const std::vector<std::string> seeded{"--seed", "7"};
    for (int round = 0; round < rounds; ++round) {
      waiting.add(sample(spawn({FLOORS_EXE, "wait", "1e9"}, false), seconds, "", 1.0));
      redraw.add(sample(spawn({FLOORS_EXE, "redraw", "1e9"}, false), seconds, "", 1.0));
      // What every player meets first: question 1's countdown, the title's opening beats in it.
      first.add(sample(start_game({}).child, seconds, "shown", 0.5, clips_made));
      if (keys) {
        // Questions 1 and 2 answered right, as soon as each is at rest.
        Game g = start_game(seeded);
        Idle third_idle =
            sample(g.child, seconds, "shown", 0.5, typing(answers.right, answers.settle + 1.0));
        if (games_played(g.records) > 0) third_idle = {};  // a wrong answer ended it
        third.add(third_idle);
        panel.add(sample(start_game({}).child, seconds, "shown", 0.5, typing("s", panel_settle)));
        g = start_game(seeded);
        Idle loss_idle = sample(g.child, seconds, "shown", 0.5,
                                typing(std::string(1, answers.wrong), answers.settle + 1.0));
        if (games_played(g.records) == 0) loss_idle = {};  // no game ended
        loss.add(loss_idle);
      } else if (in_child) {
        third.add(sample(spawn({self, "--child", "question"}, true), seconds, "ready", 0.5));
        panel.add(sample(spawn({self, "--child", "panel"}, true), seconds, "ready", 0.5));
        loss.add(sample(spawn({self, "--child", "loss"}, true), seconds, "ready", 0.5));
      }
    }
    judged("idle CPU, waiting-loop floor", waiting.cpu, {}, "%", Goal::Reading);
    judged("idle CPU, 60 Hz text floor", redraw.cpu, {}, "%", Goal::Reading);
    judged("idle CPU, question 1 (15 s countdown)", first.cpu, redraw.cpu, "%", Goal::Ratio, 0.3);
    const bool rest = keys || in_child;
    if (rest) {
      judged("idle CPU, question 3 (45 s countdown)", third.cpu, redraw.cpu, "%", Goal::Ratio, 0.3);
      // Waiting needs nothing at all (X's floor); off screen SDL's wait polls every millisecond,
      // so the floor there is shown, and the allowance is over nothing.
      judged("idle CPU, audience panel", panel.cpu, waiting.cpu, "%", Goal::AtMost, 0.5);
      judged("idle CPU, loss panel", loss.cpu, waiting.cpu, "%", Goal::AtMost, 0.5);
    }
    judged("wake-ups, waiting-loop floor", waiting.wakeups, {}, "/s", Goal::Reading);
    judged("wake-ups, question 1", first.wakeups, waiting.wakeups, "/s", Goal::Reading);
    if (rest) {
      judged("wake-ups, question 3", third.wakeups, waiting.wakeups, "/s", Goal::Reading);
      judged("wake-ups, audience panel", panel.wakeups, waiting.wakeups, "/s", Goal::AtMost, 2);
      judged("wake-ups, loss panel", loss.wakeups, waiting.wakeups, "/s", Goal::AtMost, 2);
    }
    // Nothing sounds on question 1 once its opening beats are over: the device rests.
    judged("sound device's wake-ups, question 1", first.sound, {}, "/s", Goal::AtMost, 1);

    // CPU per whole frame, the floor drawing as many texts as the quiz screen, and for the panel
    // as many dimmed and the panel's over them; in one process, floor and game in turn (the
    // child's "frames").
    std::vector<double> floor_ms, panel_floor_ms, question_ms, panel_ms;
    for (int round = 0; round < rounds; ++round) {
      double f[4] = {-1, -1, -1, -1};
      Child g = spawn(
          {self, "--child", "frames", std::to_string(texts), std::to_string(panel_texts - texts)},
          true);
      if (std::sscanf(read_line(g.out).c_str(), "%lf %lf %lf %lf", &f[0], &f[1], &f[2], &f[3]) !=
          4) {
        f[0] = f[1] = f[2] = f[3] = -1;
      }
      waitpid(g.pid, nullptr, 0);
      close(g.out);
      floor_ms.push_back(f[0]);
      question_ms.push_back(f[1]);
      panel_floor_ms.push_back(f[2]);
      panel_ms.push_back(f[3]);
    }
    judged("CPU per frame, floor (" + std::to_string(texts) + " texts)", floor_ms, {}, "ms",
           Goal::Reading);
    judged("CPU per frame, question", question_ms, floor_ms, "ms", Goal::Ratio, 2.0);
    judged("CPU per frame, panel floor (" + std::to_string(panel_texts) + " texts, dimmed)",
           panel_floor_ms, {}, "ms", Goal::Reading);
    judged("CPU per frame, audience panel", panel_ms, panel_floor_ms, "ms", Goal::Ratio, 2.0);

    std::vector<double> floor_start, game_start, floor_whole, game_whole, floor_mib, game_mib;
    for (int round = 0; round < rounds; ++round) {
      const auto [floor, game] = starts({FLOORS_EXE, "start", std::to_string(texts)},
                                        {YARISMA_EXE, "--frames", "1"}, starts_a_run);
      floor_start.push_back(floor.seconds * 1e3);
      game_start.push_back(game.seconds * 1e3);
      floor_whole.push_back(floor.whole * 1e3);
      game_whole.push_back(game.whole * 1e3);
      floor_mib.push_back(floor.peak_mib);
      game_mib.push_back(game.peak_mib);
    }
    // A run's ratio is the game's quickest start over the floor's.
    judged("start to first quiz frame", game_start, floor_start, "ms", Goal::Ratio, 1.1);
    // The floor leaves its window to the system; the game closes its own, and saves.
    judged("start, first frame and exit", game_whole, floor_whole, "ms", Goal::Reading);
    judged("peak memory", game_mib, floor_mib, "MiB", Goal::Ratio, 1.3);
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  // The terminal: question 1's countdown as the binary plays it by default, against an ncursesw
  // program that draws the same bar and number at 30 Hz; under the phone and audience panels
  // the countdown goes on a hundred times slower, its bar a step every second or two, and the
  // floor's runs as slowly; the loss panel stands still and must write nothing.
  const int term_runs_n = quick ? 3 : 5;
  std::printf("terminal (pseudo-terminal, TERM=xterm-256color; worst of %d runs)\n", term_runs_n);
  // The game's records go to a folder of the benchmark's own, not the player's.
  char data_home[] = "/tmp/idle_bench.XXXXXX";
  if (mkdtemp(data_home) != nullptr) setenv("XDG_DATA_HOME", data_home, 1);
  double step = 0;  // bytes of one frame of the floor's full-speed countdown at 120x40
  for (const auto& [cols, rows] : {std::pair{80, 24}, std::pair{120, 40}}) {
    const auto size = std::to_string(cols) + "x" + std::to_string(rows);
    const TermPair q = term_runs(term_runs_n, cols, rows, "", "", 1, seconds);
    term_row("CPU, question 1 countdown, " + size, q, &TermIdle::cpu_percent, "%", 2);
    term_row("bytes, question 1 countdown, " + size, q, &TermIdle::bytes, "B/s", 2);
    if (cols == 120 && q.floor.front().bytes > 0) step = q.floor.front().bytes / 30;
  }
  // A window's edge may cut one of the slowed bar's steps in or out: one step's bytes (a frame
  // of the floor's) are allowed beside the floor's.
  for (const auto& [name, key, heading] :
       {std::tuple{"phone", "t", "TELEFON JOKER"},
        std::tuple{"audience", "s", "SEY\xc4\xb0RC\xc4\xb0 JOKER"}}) {
    const TermPair p = term_runs(term_runs_n, 120, 40, key, heading, 100, seconds);
    term_row(std::string("CPU, ") + name + " panel, 120x40", p, &TermIdle::cpu_percent, "%", 2);
    term_row(std::string("bytes, ") + name + " panel, 120x40", p, &TermIdle::bytes, "B/s", 2,
             step / seconds);
  }
  std::vector<TermIdle> loss;
  for (int i = 0; i < term_runs_n; ++i) {
    loss.push_back(in_pty({YARISMA_EXE, "--terminal", "--seed", "7"}, 120, 40, "b",
                          "OYUN B\xc4\xb0TT\xc4\xb0", seconds));
  }
  term_nothing_row("bytes, loss panel (still), 120x40", loss, &TermIdle::bytes, "B/s");
  std::error_code ignored;
  std::filesystem::remove_all(data_home, ignored);
  std::filesystem::remove_all(data_root, ignored);
  std::printf("%d goal(s) not met\n", failures);
  return 0;
}
