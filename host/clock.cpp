/*
 * Advances scaled time once per frame, counting negative real time as zero.
 */
#include "host/clock.h"

namespace host {

void Clock::begin_frame(float real_seconds) {
  unscaled_ = real_seconds < 0 ? 0 : real_seconds;
  delta_ = unscaled_ * scale_;
  time_ += delta_;
  ++frame_;
}

}  // namespace host
