#include "app/run.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>

#include "host/core/engine.h"
#include "host/services/offline_ads.h"
#ifdef YARISMA_WITH_HOST_SDL
#include "host/sdl/frontend.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/startup_error.h"
#endif
#include "host/services/stop_signals.h"
#include "host/services/store.h"
#ifdef YARISMA_WITH_HOST_TERMINAL
#include "host/terminal/terminal.h"
#endif

namespace app {

namespace {

void say(const std::string& line) {
  std::fprintf(stderr, "yarisma: %s\n", line.c_str());
}

#ifdef YARISMA_WITH_HOST_SDL
// A path the player typed is the player's: relative to where they are, not to the game's folder
// (which the asset lookup tries first, for the game's own files).
std::string own_path(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

host::sdl::FontFiles fonts_for(const Options& o) {
  if (!o.font.empty()) return {own_path(o.font), ""};
  if (const char* env = std::getenv("YARISMA_FONT"); env != nullptr && *env != '\0') {
    return {own_path(env), ""};
  }
  return host::sdl::platform_fonts();
}

// Fixed frames: the same command draws the same picture. The signal that stopped it, or 0 once
// the picture is written.
int take_picture(host::sdl::Frontend& frontend, host::OfflineAdNetwork& ads, const Options& o,
                 const host::StopSignals& signals) {
  for (long frame = 1; frame <= o.frames; ++frame) {
    if (const int signal = signals.caught()) return signal;
    ads.deliver_due();
    for (const auto& press : o.presses) {
      if (press.frame == frame) frontend.press_key(press.key);
    }
    frontend.pump_events();
    frontend.frame(1.0f / 60);
  }
  if (const int signal = signals.caught()) return signal;
  frontend.save_png(o.screenshot);
  return 0;
}
#endif

// Seeds the engine and registers the scenes; the scene to start in, or empty after a message.
std::string prepare(host::Engine& engine, const Options& o, const Game& game) {
  std::shared_ptr<const host::TextResource> question_file;
  if (!o.question_file.empty()) {
    const std::string& path = o.question_file;
    std::optional<std::string> text;
    try {
      text = host::read_file(path, kMaxQuestionFileBytes);
    } catch (const host::FileTooLarge& e) {
      say("the question file " + path + " is larger than " + host::size_text(e.limit()) +
          ", the most a question file may be");
      return {};
    }
    if (!text) {
      say("cannot read the question file " + path + "; check the path and that it is readable");
      return {};
    }
    if (game.question_file_problem) {
      if (const std::string problem = game.question_file_problem(*text); !problem.empty()) {
        say("cannot show the question file " + path + ": " + problem);
        return {};
      }
    }
    question_file = host::make_text_resource(path, std::move(*text));
  }
  if (o.seed) engine.random().seed(*o.seed);
  if (!o.locale.empty()) {
    if (host::Locale::known(o.locale)) {
      engine.locale().set_culture(o.locale);
    } else {
      say("unknown locale '" + o.locale + "'; using " + engine.locale().culture());
    }
  }
  game.register_scenes(engine.scenes());
  if (!question_file) return engine.scenes().first();
  game.add_question_file_scene(engine.scenes(), question_file);
  return game.question_file_scene;
}

#ifdef YARISMA_WITH_HOST_SDL
std::string app_data_folder(const char* app) {
  return host::sdl::app_data_folder(app);
}
#else
// The folder SDL names on Linux, so that a build without it keeps the same records.
std::string app_data_folder(const char* app) {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  return base + "/" + app + "/";
}
#endif

// Where this run keeps records: a folder, or memory (nothing kept) for --no-save and for
// pictures, which must never touch a player's records unless a folder is named.
void choose_store(host::Engine& engine, const Options& o) {
  if (o.no_save) return;
  std::string folder = o.data_dir;
  if (folder.empty() && !o.screenshot.empty()) return;
  if (folder.empty()) folder = app_data_folder("yarisma");
  if (folder.empty()) {
    engine.log().error("no folder for records on this system; playing on without saving");
    return;
  }
  engine.set_store(std::make_unique<host::FileStore>(folder, engine.log()));
}

constexpr const char* kOutOfMemory =
    "ran out of memory; close other programs, or check what the game was given to read";

// An allocation that fails ends the run with its own line, never as a success.
template <class F>
int in_memory(F&& run) {
  try {
    return run();
  } catch (const std::bad_alloc&) {
    say(kOutOfMemory);
    return 1;
  }
}

void say_errors(const host::LogLine& line) {
  if (line.level == host::LogLevel::Error) say(line.text);
}

int play_in_terminal(const Options& o, const Game& game) {
#ifndef YARISMA_WITH_HOST_TERMINAL
  (void)game;
  say("this yarisma was built without the terminal front-end; play it in a window");
  return 1;
#else
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  // Until the terminal takes the log over, what loading the scene reports is printed as it comes.
  engine.log().set_sink(say_errors);
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;
  choose_store(engine, o);
  engine.load_scene_now(start);
  host::terminal::Options t;
  t.max_frames = o.frames;
  t.log = [](const host::LogLine& line) { say(line.text); };
  return host::terminal::run(engine, t);
#endif
}

#ifdef YARISMA_WITH_HOST_SDL
// A desktop session names its display; without one SDL would still start, on its off-screen
// driver, and the game would wait where nobody sees it. SDL_VIDEODRIVER is the player's choice.
bool no_display_named() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  const auto named = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

int play(const Options& o, const Game& game) {
  const bool picture = !o.screenshot.empty();
  if (!picture && no_display_named()) {
    throw host::sdl::NoDisplay(
        "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a "
        "desktop session, play it in a terminal with --terminal, or draw a picture without one "
        "with --screenshot FILE.png");
  }
  // Before SDL starts: it leaves the handlers of signals that already have one alone.
  std::optional<host::StopSignals> signals;
  if (picture) signals.emplace();
  // House adverts arrive at once in a picture, which shows what a player sees after a moment,
  // and before the frame after their request, so that the same command draws the same picture.
  auto network = picture
                     ? std::make_unique<host::OfflineAdNetwork>(
                           std::chrono::milliseconds(0), host::OfflineAdNetwork::Delivery::Caller)
                     : std::make_unique<host::OfflineAdNetwork>();
  host::OfflineAdNetwork& ads = *network;
  host::Engine engine(std::move(network));
  engine.log().set_sink([](const host::LogLine& line) { say(line.text); });
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;

  host::sdl::Display display{o.width, o.height, o.fullscreen, picture, static_cast<float>(o.dpi)};
  host::sdl::Frontend frontend(engine, display, [&o] { return fonts_for(o); });
  choose_store(engine, o);
  engine.load_scene_now(start);
  if (picture) {
    const int signal = take_picture(frontend, ads, o, *signals);
    return signal == 0 ? 0 : 128 + signal;
  }
  // A benchmark's stopwatch: the first picture's moment, as a line on the descriptor it names.
  // Only a whole number names one: anything else says nothing anywhere.
  if (const char* named = std::getenv("YARISMA_FIRST_FRAME_FD"); named != nullptr) {
    const std::string_view text(named);
    int fd = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
    if (error == std::errc() && end == text.data() + text.size() && fd >= 0) {
      frontend.on_first_frame([fd] { (void)!::write(fd, "shown\n", 6); });
    }
  }
  auto audio = std::make_unique<host::sdl::SdlAudio>(engine.log(), game.sounds);
  host::sdl::SdlAudio* sound = audio.get();
  engine.set_audio(std::move(audio));
  frontend.run(o.frames, [sound] { sound->open(); });
  return 0;
}
#endif

}  // namespace

int run(const Options& o, const Game& game) {
  switch (o.action) {
    case Options::Action::Help:
      std::fputs(usage().c_str(), stdout);
      return 0;
    case Options::Action::Version:
      std::printf("yarisma %s\n", YARISMA_VERSION);
      return 0;
    case Options::Action::Terminal:
      return in_memory([&] { return play_in_terminal(o, game); });
    case Options::Action::Play:
      break;
  }
#ifndef YARISMA_WITH_HOST_SDL
  if (!o.screenshot.empty()) {
    say("this yarisma was built without the window front-end, which --screenshot needs");
    return 1;
  }
  return in_memory([&] { return play_in_terminal(o, game); });
#else
  int code = 1;
  try {
    code = play(o, game);
  } catch (const std::bad_alloc&) {
    say(kOutOfMemory);
    code = 1;
  } catch (const host::sdl::NoDisplay& e) {
    host::sdl::release_sdl();
    // Over SSH or on a console the game can still be played, in the terminal.
    if (o.screenshot.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
      say("no display could be opened; playing in the terminal instead (yarisma --terminal)");
      return in_memory([&] { return play_in_terminal(o, game); });
    }
    say(e.what());
    code = e.exit_code();
  } catch (const host::sdl::StartupError& e) {
    say(e.what());
    code = e.exit_code();
  } catch (const std::exception& e) {
    say(e.what());
    code = 1;
  }
  host::sdl::release_sdl();
  return code;
#endif
}

int main(int argc, const char* const* argv, const Game& game) {
  Options options;
  try {
    options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const OptionError& e) {
    say(std::string(e.what()) + "; see yarisma --help");
    return 2;
  }
  return run(options, game);
}

}  // namespace app
