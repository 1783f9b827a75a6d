/*
 * Finds another process's window on the X server and sends it one key press and one release, over
 * a connection opened and closed within the call. press_key looks for the window first, walking
 * the window tree from the root again and again until a window carries the wanted process id, and
 * then sends both events straight to that window, so it needs no keyboard focus. The search and
 * the sending share no state beyond the display connection. In a build without BENCH_HAS_X11 the
 * same function exists but just reports failure.
 */
#include "bench/x_keys.h"

#include <unistd.h>

#include <initializer_list>

#ifdef BENCH_HAS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace bench {

#ifdef BENCH_HAS_X11
namespace {

// Depth first, a window before its children: returns the first one whose wm_pid property equals
// pid, or 0 when there is none. The recursion matters because a window manager usually wraps a
// program's window in a frame of its own, so the window is often not a direct child of the root.
Window window_of(Display* d, Window w, unsigned long pid, Atom wm_pid) {
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  // A window without the property still gives Success, only with no data, so both the status and
  // the pointer are tested. The length 1 counts 32-bit units: one number is asked for.
  if (XGetWindowProperty(d, w, wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                         &data) == Success &&
      data != nullptr) {
    // Xlib hands 32-bit property items over as longs, also where a long has 64 bits, hence the
    // unsigned long. No item, or one of another type, leaves n at 0 and counts as process 0.
    const unsigned long found = n == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
    // The buffer belongs to Xlib's caller, so it is released before the early return below, once
    // the number is copied out.
    XFree(data);
    if (found == pid) return w;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window result = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count) != 0) {
    // The loop ends at the first hit, since a found window is never 0.
    for (unsigned i = 0; i < count && result == 0; ++i) {
      result = window_of(d, children[i], pid, wm_pid);
    }
    // A window without children gives a null list, which must not go to XFree.
    if (children != nullptr) XFree(children);
  }
  return result;
}

}  // namespace

// True means that both events were handed to Xlib for sending, not that the program has acted on
// them. Can block for about two seconds while it waits for the window.
bool press_key(pid_t pid, char key) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return false;
  // The window may be shown before the server has its properties: up to 2 s.
  Window w = 0;
  for (int i = 0; i < 40 && w == 0; ++i) {
    // The first look comes at once; the other 39 each follow a 50 ms sleep, 1.95 s in all plus the
    // time of the searches.
    if (i > 0) usleep(50000);
    w = window_of(d, DefaultRootWindow(d), static_cast<unsigned long>(pid),
                  XInternAtom(d, "_NET_WM_PID", False));
  }
  const char name[2] = {key, '\0'};
  // The keysym name of a letter or digit is the character itself, so 'a' is looked up as "a". The
  // keycode depends on the server's current layout and is 0 if no key gives that symbol.
  const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name));
  bool sent = w != 0 && code != 0;
  for (int type : {KeyPress, KeyRelease}) {
    // A failed press, a window not found or a key without a code skips whatever is left, so no
    // release goes out without its press.
    if (!sent) break;
    // Zeroing leaves the modifier state empty: the key arrives without Shift or Control.
    XKeyEvent e{};
    e.type = type;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = code;
    XEvent event{};
    event.xkey = e;
    // The mask has to fit the event type, as the server delivers to clients that selected it on
    // the window. With True, an event nobody selected there moves on to the window's ancestors.
    sent = XSendEvent(d, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event) != 0;
  }
  // XSendEvent only queues a request in Xlib's buffer; this pushes both out before the connection
  // closes.
  XFlush(d);
  XCloseDisplay(d);
  return sent;
}
#else
// Same signature as the X11 version, so callers build and link unchanged and see the ordinary
// failure result.
bool press_key(pid_t, char) {
  return false;
}
#endif

}  // namespace bench
