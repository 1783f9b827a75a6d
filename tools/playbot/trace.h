#pragma once
// The trace: one line per step from a chosen step on (what the player did, the state the frame
// started from, the frame's length), and the report of a run.

#include <iosfwd>
#include <string>

#include "tests/support/test_driver.h"
#include "tools/playbot/parts.h"
#include "tools/playbot/playbot.h"

namespace playbot {

// The state of the scene on screen in brackets, e.g. " [quiz h=3 ... checking]".
std::string state_text(support::TestDriver& driver, const Quiz& quiz);

class Trace {
 public:
  explicit Trace(const Options& options) : options_(options) {}

  void start_step(long step) {
    on_ = options_.trace != nullptr && options_.trace_from >= 0 && step >= options_.trace_from;
  }
  bool on() const { return on_; }
  void step_line(long step, long game, const std::string& state, const Moves& moves, bool paused,
                 float seconds);
  void line(long step, const std::string& text);

 private:
  const Options& options_;
  bool on_ = false;
};

}  // namespace playbot
