#pragma once
// How the window's loop may sleep under a video driver. SDL sleeps in the system's own wait only
// where the driver can be woken by input; under any other its wait looks at the queue every
// millisecond, which keeps a still game awake a thousand times a second. A driver with no input
// at all (off-screen, dummy) needs no looking: the loop sleeps until its next change.

#include <string_view>

namespace host::sdl {

enum class EventWait {
  Native,   // SDL's wait sleeps until an event or the timeout
  Polled,   // SDL's wait polls; input may come at any moment, so it is the only way
  NoInput,  // nothing but our own wake-ups and a quit request: sleep on our own
};

EventWait event_wait(std::string_view video_driver);

}  // namespace host::sdl
