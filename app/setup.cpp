/*
 * Prepares an engine for a run and decides where its records go. prepare does its file checks
 * first, so a refused question file leaves the engine unchanged, and then returns the path of the
 * start scene. The front-ends call choose_store once that path is known to be non-empty.
 */
#include "app/setup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "host/services/store.h"
#include "host/services/text_resource.h"

namespace app {

// The folder for app data that the desktop names (and SDL with it, on Linux).
std::string desktop_data_folder(const char* app) {
  std::string base;
  // A relative XDG_DATA_HOME is ignored and HOME is tried; with HOME=/home/a and app yarisma the
  // result is /home/a/.local/share/yarisma/.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  return base + "/" + app + "/";
}

void say(const std::string& line) {
  std::fprintf(stderr, "yarisma: %s\n", line.c_str());
}

host::Log::Sink say_log(const Options& o) {
  // verbose is copied, so the sink does not depend on o staying alive.
  return [verbose = o.verbose](const host::LogLine& line) {
    if (verbose || line.level == host::LogLevel::Error) say(line.text);
  };
}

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
    // An unset std::function would throw when called, so without a check the text is accepted as
    // it is.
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
      // Only a warning: the run goes on with the culture the engine already has.
      say("unknown locale '" + o.locale + "'; using " + engine.locale().culture());
    }
  }
  game.register_scenes(engine.scenes());
  if (!question_file) return engine.scenes().first();
  game.add_question_file_scene(engine.scenes(), question_file);
  return game.question_file_scene;
}

void choose_store(host::Engine& engine, const Options& o,
                  std::string (*default_folder)(const char* app)) {
  // Returning early leaves the engine with the store it already had.
  if (o.no_save) return;
  std::string folder = o.data_dir;
  // Tested before the default folder is filled in; afterwards a picture without --data-dir would
  // look like one with it.
  if (folder.empty() && !o.screenshot.empty()) return;
  if (folder.empty()) folder = default_folder("yarisma");
  if (folder.empty()) {
    engine.log().error("no folder for records on this system; playing on without saving");
    return;
  }
  engine.set_store(std::make_unique<host::FileStore>(folder, engine.log()));
}

}  // namespace app
