#include "host/core/clock.h"

#include <cmath>

namespace host {

void Clock::begin_frame(float real_seconds) {
  // A front-end's clock can jump backwards or give garbage; neither may poison scaled time.
  unscaled_ = std::isfinite(real_seconds) && real_seconds > 0 ? real_seconds : 0;
  delta_ = unscaled_ * scale_;
  time_ += delta_;
  ++frame_;
}

}  // namespace host
