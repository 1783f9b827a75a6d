#include "host/sdl/event_wait.h"

namespace host::sdl {

EventWait event_wait(std::string_view video_driver) {
  // The drivers that give SDL a blocking wait in SDL 2.0.18 and later.
  for (std::string_view native : {"x11", "wayland", "windows", "cocoa"}) {
    if (video_driver == native) return EventWait::Native;
  }
  if (video_driver == "offscreen" || video_driver == "dummy") return EventWait::NoInput;
  return EventWait::Polled;
}

}  // namespace host::sdl
