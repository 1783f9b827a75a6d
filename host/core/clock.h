#pragma once
// The scaled frame clock. One time-scale factor for the whole application: a scene load does
// not change it. Scaled seconds drive the countdown, routine waits and delayed calls.

namespace host {

class Clock {
 public:
  float time_scale() const { return scale_; }
  void set_time_scale(float scale) { scale_ = scale; }  // set outright, nothing counts callers

  float delta_time() const { return delta_; }              // scaled duration of the last frame
  float unscaled_delta_time() const { return unscaled_; }  // real duration of the last frame
  double time() const { return time_; }                    // scaled seconds since start-up
  long frame() const { return frame_; }

  void begin_frame(float real_seconds);  // called by the engine at the start of a frame

 private:
  float scale_ = 1;
  float delta_ = 0;
  float unscaled_ = 0;
  double time_ = 0;  // double: a long session must not lose the small steps of a slowed clock
  long frame_ = 0;
};

}  // namespace host
