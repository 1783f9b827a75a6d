#pragma once
// What every front-end's run of the game shares: its one-line messages, the engine made ready
// from the command line, and where the records are kept.

#include <string>

#include "app/game.h"
#include "app/options.h"
#include "host/core/engine.h"

namespace app {

void say(const std::string& line);  // "yarisma: ..." on stderr
// The log as the player sees it: errors always, one line each; the game's own info lines
// only with --verbose.
host::Log::Sink say_log(const Options& o);

inline constexpr const char* kOutOfMemory =
    "ran out of memory; close other programs, or check what the game was given to read";

// Seeds the engine and registers the scenes; the scene to start in, or empty after a message.
std::string prepare(host::Engine& engine, const Options& o, const Game& game);

// The folder for app data that the desktop names: $XDG_DATA_HOME/app/ or ~/.local/share/app/.
std::string desktop_data_folder(const char* app);

// Where this run keeps records: a folder (`default_folder` unless --data-dir names one), or
// memory (nothing kept) for --no-save and for pictures, which must never touch a player's
// records unless a folder is named.
void choose_store(host::Engine& engine, const Options& o,
                  std::string (*default_folder)(const char* app) = desktop_data_folder);

}  // namespace app
