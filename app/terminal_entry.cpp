// The game in the terminal (ncursesw), as --terminal or a missing display asks.
#include <memory>
#include <string>

#include "app/front_ends.h"
#include "app/setup.h"
#include "host/services/offline_ads.h"
#include "host/terminal/terminal.h"

namespace app {

namespace {

int play(const Options& o, const Game& game) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  // Until the terminal takes the log over, what loading the scene reports is printed as it comes.
  engine.log().set_sink(say_log(o));
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;
  choose_store(engine, o);
  engine.load_scene_now(start);
  host::terminal::Options t;
  t.max_frames = o.frames;
  t.log = say_log(o);
  return host::terminal::run(engine, t);
}

}  // namespace

extern const FrontEnd terminal_front_end{"terminal", false, true, play};

}  // namespace app
