#include "app/run.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "host/engine.h"
#include "host/offline_ads.h"
#include "host/sdl/frontend.h"
#include "host/sdl/mixer_audio.h"
#include "host/sdl/startup_error.h"
#include "host/store.h"
#include "host/terminal/terminal.h"

namespace app {

namespace {

void say(const std::string& line) {
  std::fprintf(stderr, "yarisma: %s\n", line.c_str());
}

host::sdl::FontFiles fonts_for(const Options& o) {
  if (!o.font.empty()) return {o.font, ""};
  if (const char* env = std::getenv("YARISMA_FONT"); env != nullptr && *env != '\0') {
    return {env, ""};
  }
  return host::sdl::platform_fonts();
}

void take_picture(host::sdl::Frontend& frontend, const Options& o) {
  // Fixed frames: the same command draws the same picture.
  for (long frame = 1; frame <= o.frames; ++frame) {
    for (const auto& press : o.presses) {
      if (press.frame == frame) frontend.press_key(press.key);
    }
    frontend.pump_events();
    frontend.frame(1.0f / 60);
  }
  frontend.save_png(o.screenshot);
}

// Seeds the engine and registers the scenes; the scene to start in, or empty after a message.
std::string prepare(host::Engine& engine, const Options& o, const Game& game) {
  std::shared_ptr<const host::TextResource> question_file;
  if (!o.question_file.empty()) {
    auto text = host::read_file(o.question_file);
    if (!text) {
      say("cannot read the question file " + o.question_file +
          "; check the path and that it is readable");
      return {};
    }
    question_file = host::make_text_resource(o.question_file, std::move(*text));
  }
  if (o.seed) engine.random().seed(*o.seed);
  if (!o.locale.empty()) engine.locale().set_culture(o.locale);
  game.register_scenes(engine.scenes());
  if (!question_file) return engine.scenes().first();
  game.add_question_file_scene(engine.scenes(), question_file);
  return game.question_file_scene;
}

// Where this run keeps records: a folder, or memory (nothing kept) for --no-save and for
// pictures, which must never touch a player's records unless a folder is named.
void choose_store(host::Engine& engine, const Options& o) {
  if (o.no_save) return;
  std::string folder = o.data_dir;
  if (folder.empty() && !o.screenshot.empty()) return;
  if (folder.empty()) folder = host::sdl::app_data_folder("yarisma");
  if (folder.empty()) {
    engine.log().error("no folder for records on this system; playing on without saving");
    return;
  }
  engine.set_store(std::make_unique<host::FileStore>(folder, engine.log()));
}

int play_in_terminal(const Options& o, const Game& game) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;
  choose_store(engine, o);
  engine.load_scene_now(start);
  host::terminal::Options t;
  t.max_frames = o.frames;
  t.log = [](const host::LogLine& line) { say(line.text); };
  return host::terminal::run(engine, t);
}

int play(const Options& o, const Game& game) {
  const bool picture = !o.screenshot.empty();
  // House adverts arrive at once in a picture, which shows what a player sees after a moment.
  host::Engine engine(picture
                          ? std::make_unique<host::OfflineAdNetwork>(std::chrono::milliseconds(0))
                          : std::make_unique<host::OfflineAdNetwork>());
  engine.log().set_sink([](const host::LogLine& line) { say(line.text); });
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;

  // Looking the font up takes as long as a good part of opening the window: both at once.
  auto fonts = std::async(std::launch::async, [&o] { return fonts_for(o); });
  host::sdl::Display display{o.width, o.height, o.fullscreen, picture};
  host::sdl::Frontend frontend(engine, display, [&fonts] { return fonts.get(); });
  choose_store(engine, o);
  engine.load_scene_now(start);
  if (picture) {
    take_picture(frontend, o);
    return 0;
  }
  auto audio = std::make_unique<host::sdl::MixerAudio>(engine.log());
  host::sdl::MixerAudio* sound = audio.get();
  engine.set_audio(std::move(audio));
  frontend.run(o.frames, [sound] { sound->open(); });
  return 0;
}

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
      return play_in_terminal(o, game);
    case Options::Action::Play:
      break;
  }
  int code = 1;
  try {
    code = play(o, game);
  } catch (const host::sdl::NoDisplay& e) {
    host::sdl::release_sdl();
    // Over SSH or on a console the game can still be played, in the terminal.
    if (o.screenshot.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
      say("no display could be opened; playing in the terminal instead (yarisma --terminal)");
      return play_in_terminal(o, game);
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
