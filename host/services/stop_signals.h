#pragma once
// Stopping a run from outside: SIGINT, SIGTERM and SIGHUP only raise a flag while a StopSignals
// lives, and the frame loop that owns it ends on the flag, so the normal way out (restoring a
// terminal, closing files) still runs. The previous handlers come back afterwards.

namespace host {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  int caught() const;  // the signal that arrived, 0 when none
};

}  // namespace host
