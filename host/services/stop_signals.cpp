/*
 * Routes three signals to one handler that stores the signal's number, and puts the saved actions
 * back on destruction. The flag and saved actions are process-wide, so only one instance may live
 * at a time.
 */
#include "host/services/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <iterator>

namespace host {

namespace {

// Of the types a handler may portably write; a later signal overwrites an earlier one.
volatile std::sig_atomic_t g_caught = 0;

extern "C" void on_stop_signal(int signal) {
  g_caught = signal;
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[std::size(kStopSignals)];

}  // namespace

StopSignals::StopSignals() {
  g_caught = 0;
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], &action, &g_previous[i]);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], &g_previous[i], nullptr);
  }
}

int StopSignals::caught() const {
  return g_caught;
}

}  // namespace host
