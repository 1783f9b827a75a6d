#pragma once
// The window front-end: shows the engine's scene in a resizable window (or in memory, for
// pictures), turns mouse, touch and keys into taps, draws the adverts, and paces the frames.
// Its advert covers pause the game the way Android pauses an activity that another one covers:
// no engine step runs while an interstitial is shown. The engine's viewport is the window's
// size in dp at the display's density, set at start and on every resize or rotation; losing
// focus or going to the background pauses the game (Engine::set_paused) until a key or a tap.
//
// Index
//   Display          how to show the canvas
//   Frontend         one per run; owns SDL's video side, the window, the renderer and the fonts
//   release_sdl()    what SDL keeps after its last part closed

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/engine.h"
#include "host/draw/view.h"
#include "host/sdl/font_files.h"

namespace host::sdl {

struct Display {
  int width = 1280, height = 720;  // window pixels at the start; the window is resizable
  bool fullscreen = false;
  bool offscreen = false;  // no window and no display: frames are drawn into memory
  float dpi = 0;           // pixels per inch; 0: the display's, 160 when it cannot tell
};

class TextCache;

class Frontend {
 public:
  // StartupError when there is no display or the font cannot be used. `fonts` is called on a
  // thread of its own while the window opens, so that a slow font lookup overlaps opening it.
  Frontend(Engine& engine, const Display& display, const std::function<FontFiles()>& fonts);
  // Fonts already known (usual_fonts(), a player's file): no lookup, and no thread for one.
  Frontend(Engine& engine, const Display& display, FontFiles fonts);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // The parts of a frame; run() strings them together.
  bool pump_events();                     // SDL's queued events; false once the window closed
  void press_key(std::string_view name);  // as if the key named so went down
  // A step (unless paused); then draws and presents if the picture changed, an advert came or
  // went, or the window needs its picture again.
  void frame(float real_seconds, float planned_seconds = 1.0f / 60);
  void redraw();  // draws and presents now, changed or not
  // Sleeps (in SDL's event wait, or on its own where that would only poll), handling events,
  // until the engine has a frame due, input asks for one or the picture must be drawn again,
  // but at least `after_seconds` and at most `at_most`. Returns the seconds it waited.
  double wait_for_next_frame(double after_seconds = 0,
                             double at_most = std::numeric_limits<double>::infinity());
  bool paused() const;  // an interstitial is shown, the app is hidden, or the engine is paused
  long frames_drawn() const;

  // Plays until the window closes or the game quits, or for max_frames frames at 60 Hz when
  // that is above 0. Otherwise a frame comes only when one is due (Engine::next_frame_in) or input
  // arrives, at 60 Hz at most, and draws only when the picture changed. Each step gets the real
  // time since the last one, at most 0.1 s more than the wait planned before it (a stall is not
  // game time). once_shown runs after the first frame is on screen: start-up work that can wait for
  // it.
  // max_seconds above 0 ends it after that much real time (benchmarks).
  void run(long max_frames = 0, const std::function<void()>& once_shown = {},
           double max_seconds = 0);

  // Called once the first picture is on screen, before anything else of that frame's run
  // (benchmarks time the start by it).
  void on_first_frame(std::function<void()> shown);

  // Draws the current state and writes it; StartupError on failure. False when `stopped` said
  // so before the picture was written whole (a pipe whose reader does not read).
  bool save_png(const std::string& path, const std::function<bool()>& stopped = {});

  draw::View window_view() const;  // window coordinates, as events give them, to canvas
  TextCache& text();
  std::string renderer_name() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The platform's folder for this app's data (SDL_GetPrefPath: XDG_DATA_HOME or ~/.local/share
// on Linux, the app's own storage on Android), made if missing; empty when there is none.
std::string app_data_folder(const char* app);

// SDL_Quit, once no subsystem is left open: the front-end and the audio each close their own.
void release_sdl();

}  // namespace host::sdl
