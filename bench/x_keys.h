#pragma once
// Keys typed into another program's window on the X display in DISPLAY, as a player's reach it:
// the window is the one whose _NET_WM_PID is the program's.

#include <sys/types.h>

namespace bench {

// Presses and releases the key of `key` ('a' to 'z', '0' to '9'); false without X or without
// such a window.
bool press_key(pid_t pid, char key);

}  // namespace bench
