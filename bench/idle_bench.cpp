// What the game costs while the player thinks, beside floors measured in the same run:
//   idle CPU and wake-ups of the question (countdown running), the audience panel and the loss
//   panel, from /proc over a window of real time, against a window asleep in SDL_WaitEvent and a
//   60 Hz redraw of 20 text textures (sdl_floors)
//   CPU per frame of the question and of a panel (step, draw, present)
//   start to the first quiz frame and peak memory against a program that shows text once
//   the terminal front-end in a pseudo-terminal: CPU and bytes written, question 1's countdown
//   and the panels, against an ncursesw program drawing the same countdown at 30 Hz
//   (terminal_floor), worst of several runs
// on the off-screen video driver and, when Xvfb is installed, in a real X window. The summary
// prints each figure, its floor, the ratio and PASS or FAIL against its goal. It always exits 0
// when it could measure: timings are for people to read, not for CI to fail on.
//
//   idle_bench            10 s windows, 15 starts
//   idle_bench --short    2 s windows, 5 starts (CI); idle figures over 2 s are rougher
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
#include "scenes/scenes.h"
#include "scenes/synth.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// ---- a child process and its counters in /proc ----------------------------------------------

struct Usage {
  double cpu = 0;                 // seconds, all threads, in the kernel's ticks (10 ms)
  std::map<long, double> on_cpu;  // seconds by thread, to the nanosecond (schedstat)
  std::map<long, long> switches;  // context switches by thread: each one a wake-up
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

// Wake-ups between two samples; a thread that ended meanwhile (the sound device closing for a
// rest) takes its own with it.
long wakeups_between(const Usage& a, const Usage& b) {
  long n = 0;
  for (const auto& [tid, count] : b.switches) {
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
    std::ifstream status(task.path() / "status");
    long& count = u.switches[tid];
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") != std::string::npos) {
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
  double wakeups = -1;  // a second
};

// Samples the child over `seconds` from when it says "ready" (or at once), then ends it.
Idle sample(Child c, double seconds, bool wait_ready, double settle) {
  Idle r;
  if (c.pid < 0) return r;
  if (wait_ready && read_line(c.out) != "ready") {
    kill(c.pid, SIGKILL);
    waitpid(c.pid, nullptr, 0);
    return r;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  const Usage a = usage_of(c.pid);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const Usage b = usage_of(c.pid);
  const double took = std::chrono::duration<double>(Clock::now() - t0).count();
  kill(c.pid, SIGKILL);
  waitpid(c.pid, nullptr, 0);
  if (c.out >= 0) close(c.out);
  r.cpu_percent = 100 * cpu_between(a, b) / took;
  r.wakeups = static_cast<double>(wakeups_between(a, b)) / took;
  return r;
}

struct Start {
  double seconds = -1;  // median, to the first picture
  double whole = -1;    // median, to the end of the run: the first picture and the way out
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

// The floor's starts and the game's, taken in turn, so that a slow moment of a shared machine
// falls on both; each after a pause, so that none starts while the display server still clears
// away the last one's window.
std::pair<Start, Start> starts(const std::vector<std::string>& floor_argv,
                               const std::vector<std::string>& game_argv, int runs) {
  std::vector<double> shown[2], ended[2];
  long peak[2] = {0, 0};
  bool ok[2] = {true, true};
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
  for (int i = 0; i < runs; ++i) {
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
    auto median = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    result[k] = {median(shown[k]), median(ended[k]), static_cast<double>(peak[k]) / 1024};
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

// The scene as a player leaves it: "first" (the first question, its 15 s countdown running,
// once the title's opening beats are over), "question" (the third question, its 45 s countdown
// running, once the title's pulse after the last answer is over), "panel" (audience joker open),
// "loss" (the panel after the countdown ran out), each once its sound has ended. Then says "ready"
// and plays on as the game does.
int child(const std::string& mode) {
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
  auto pulsing = [&engine] {
    bool any = false;
    engine.for_each_shown([&](host::Object& o) {
      if (auto a = o.get<host::Animator>(); a && !a->resting()) any = true;
    });
    return any;
  };
  if (mode == "first") {
    while (pulsing()) frontend.run(0, {}, 0.2);
  }
  if (mode == "question") {
    while (game.hangi < 3) {
      for (const auto& b : game.cevap_buttonlari) {
        if (game::is_right(game, b->object())) engine.tap(b);
      }
      const int level = game.hangi;
      while (game.hangi == level || engine.routine_count() > 0) frontend.run(0, {}, 0.2);
    }
    while (pulsing()) frontend.run(0, {}, 0.2);
  }
  if (mode == "loss") {
    while (!game.kayipettin_pnl->active_self()) frontend.run(0, {}, 0.5);
  }
  if (mode == "frames") {
    // CPU per frame: a step and a full drawing, for the question, then with the panel open.
    auto per_frame = [&](int n) {
      const double t0 = process_cpu();
      for (int i = 0; i < n; ++i) {
        frontend.pump_events();
        engine.step(1.0f / 60);
        engine.mark_changed();  // the whole picture, not the part a partial redraw would do
        frontend.redraw();
      }
      return (process_cpu() - t0) / n * 1e3;
    };
    per_frame(30);
    const double question = per_frame(300);
    tap_key(engine, "S");
    per_frame(30);
    const double panel = per_frame(300);
    std::printf("%f %f\n", question, panel);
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
constexpr double kNoGoal = 1e9;

void row(const std::string& what, double figure, const std::string& unit, double floor, double goal,
         bool ratio_goal) {
  if (figure < 0) {
    std::printf("  %-44s %10s\n", what.c_str(), "n/a");
    return;
  }
  if (goal >= kNoGoal && floor <= 0) {  // a floor, or a figure shown for reading
    std::printf("  %-44s %9.3f %-5s\n", what.c_str(), figure, unit.c_str());
    return;
  }
  if (goal >= kNoGoal) {  // beside its floor, for reading
    char floor_text[32];
    std::snprintf(floor_text, sizeof floor_text, "%.3f %s", floor, unit.c_str());
    std::printf("  %-44s %9.3f %-5s %14s %7.2fx %10s\n", what.c_str(), figure, unit.c_str(),
                floor_text, figure / floor, "-");
    return;
  }
  const double ratio = floor > 0 ? figure / floor : 0;
  const bool pass = ratio_goal ? (floor > 0 && ratio <= goal) : figure <= goal;
  if (!pass) ++failures;
  char floor_text[32] = "-", ratio_text[32] = "-", goal_text[32];
  if (floor >= 0) std::snprintf(floor_text, sizeof floor_text, "%.3f %s", floor, unit.c_str());
  if (floor > 0) std::snprintf(ratio_text, sizeof ratio_text, "%.2fx", ratio);
  std::snprintf(goal_text, sizeof goal_text, ratio_goal ? "<= %.2fx" : "<= %.2f", goal);
  std::printf("  %-44s %9.3f %-5s %14s %8s %10s  %s\n", what.c_str(), figure, unit.c_str(),
              floor_text, ratio_text, goal_text, pass ? "PASS" : "FAIL");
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
  if (argc > 2 && std::string(argv[1]) == "--child") return child(argv[2]);
  const bool quick = argc > 1 && std::string(argv[1]) == "--short";
  setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is measured
  const double seconds = quick ? 2 : 10;
  const int runs = quick ? 5 : 15;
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

  std::printf("idle_bench%s: %.0f s windows, medians of %d starts, dummy audio\n",
              quick ? " --short" : "", seconds, runs);
  std::printf("  %-44s %15s %14s %8s %10s\n", "figure", "measured", "floor", "ratio", "goal");
  for (const auto& d : displays) {
    with_env(d);
    std::printf("%s\n", d.name.c_str());
    const Idle waiting = sample(spawn({FLOORS_EXE, "wait", "1e9"}, false), seconds, false, 1.0);
    const Idle redraw = sample(spawn({FLOORS_EXE, "redraw", "1e9"}, false), seconds, false, 1.0);
    Idle idle[3];
    const char* modes[3] = {"question", "panel", "loss"};
    for (int i = 0; i < 3; ++i) {
      idle[i] = sample(spawn({self, "--child", modes[i]}, true), seconds, true, 0.5);
    }
    // The first question's countdown has some 8 s left once the title rests and its sound ends.
    const Idle first =
        sample(spawn({self, "--child", "first"}, true), std::min(seconds, 5.0), true, 0.5);
    row("idle CPU, waiting-loop floor", waiting.cpu_percent, "%", -1, kNoGoal, false);
    row("idle CPU, 60 Hz text floor", redraw.cpu_percent, "%", -1, kNoGoal, false);
    row("idle CPU, question 1 (15 s countdown)", first.cpu_percent, "%", redraw.cpu_percent, 0.3,
        true);
    row("idle CPU, question 3 (45 s countdown)", idle[0].cpu_percent, "%", redraw.cpu_percent, 0.3,
        true);
    row("idle CPU, audience panel", idle[1].cpu_percent, "%", waiting.cpu_percent, 0.5, false);
    row("idle CPU, loss panel", idle[2].cpu_percent, "%", waiting.cpu_percent, 0.5, false);
    row("wake-ups, waiting-loop floor", waiting.wakeups, "/s", -1, kNoGoal, false);
    row("wake-ups, question 1", first.wakeups, "/s", -1, kNoGoal, false);
    row("wake-ups, question 3", idle[0].wakeups, "/s", -1, kNoGoal, false);
    row("wake-ups, audience panel", idle[1].wakeups, "/s", waiting.wakeups, 2, false);
    row("wake-ups, loss panel", idle[2].wakeups, "/s", waiting.wakeups, 2, false);

    double question_ms = -1, panel_ms = -1;
    Child f = spawn({self, "--child", "frames"}, true);
    if (std::sscanf(read_line(f.out).c_str(), "%lf %lf", &question_ms, &panel_ms) != 2) {
      question_ms = panel_ms = -1;
    }
    waitpid(f.pid, nullptr, 0);
    row("CPU per frame, question", question_ms, "ms", -1, 1.0, false);
    row("CPU per frame, panel", panel_ms, "ms", question_ms, 1.2, true);

    const auto [floor, game] = starts({FLOORS_EXE, "start"}, {YARISMA_EXE, "--frames", "1"}, runs);
    row("start to first quiz frame", game.seconds * 1e3, "ms", floor.seconds * 1e3, 1.1, true);
    // The floor leaves its window to the system; the game closes its own, and saves.
    row("start, first frame and exit", game.whole * 1e3, "ms", floor.whole * 1e3, kNoGoal, false);
    row("peak memory", game.peak_mib, "MiB", floor.peak_mib, 1.3, true);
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
  std::printf("%d goal(s) not met\n", failures);
  return 0;
}
