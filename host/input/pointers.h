#pragma once
// Taps from a touch screen or a mouse, on canvas points, the same in the window and the browser.
// A press marks what it landed on and the tap happens on release over the same thing, so a
// finger that slides off a button taps nothing. An interstitial takes every press, its close
// control closing it; a banner takes the presses on itself; the press that resumes a paused
// game does only that. Each pointer (a finger, the mouse) is followed on its own.

#include <cstdint>
#include <map>

#include "host/core/geometry.h"
#include "host/core/ref.h"
#include "host/widgets/button.h"

namespace host {

class Engine;

class Pointers {
 public:
  explicit Pointers(Engine& engine) : engine_(engine) {}

  void down(std::int64_t pointer, Vec2 canvas_point);
  void up(std::int64_t pointer, Vec2 canvas_point);
  void cancel(std::int64_t pointer) { pressed_.erase(pointer); }
  void clear() { pressed_.clear(); }  // the window or page lost them: nothing is released

 private:
  struct Target {
    Ref<Button> button;
    bool close = false;  // the interstitial's close control
  };
  Target under(Vec2 canvas_point);

  Engine& engine_;
  std::map<std::int64_t, Target> pressed_;
};

}  // namespace host
