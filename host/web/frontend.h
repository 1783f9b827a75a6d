#pragma once
// The browser front-end: shows the engine's scene on the page's canvas, turns pointer and key
// events into taps, and hands the page what a screen reader reads (the scene's host::Reading,
// with the pause cover and a full-screen advert over it) and what it is to say. The page
// (frontend.js) owns the DOM side and calls in through exports.cpp.
// As on the desktop, a hidden page pauses the game (it comes back paused, under its cover, and
// the cover is then the one control to press), and no step runs while an interstitial is shown.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/engine.h"
#include "host/input/pointers.h"
#include "host/web/painter.h"
#include "host/web/web_audio.h"
#include "host/widgets/button.h"
#include "host/widgets/reading.h"

namespace host::web {

class Frontend {
 public:
  Frontend(Engine& engine, Reader reader, std::shared_ptr<const SoundBank> sounds);

  // One animation frame at the page's clock (milliseconds): a step unless paused, then a
  // drawing when the picture changed. The seconds until the next frame is wanted: 0 for the
  // next animation frame, Engine::kNever when only the player (or an advert) can change
  // anything, below 0 once the game has quit.
  double frame(double now_ms);
  void resize(float css_width, float css_height, float pixel_ratio);
  void pointer_down(int pointer, float css_x, float css_y);
  void pointer_up(int pointer, float css_x, float css_y);
  void pointer_cancel(int pointer);
  void key(std::string_view name);  // the window's key names: "A", "1", "Return", "Escape"
  void set_hidden(bool hidden);
  void press(std::string_view id);  // the page's control for the read part `id`, pressed
  void read(double now_ms);         // the page's idle time: the reading brought up to date
  void first_touch() { audio_->open(); }

  bool paused() const;
  // {"paused", "enginePaused", "nextFrameIn" (null: never), "hidden", "size": [w, h],
  //  "buttons": [{"name", "label", "rect": [x, y, w, h]}]}, rectangles in CSS pixels: the
  // widgets a tap reaches now, for the page's tests.
  std::string describe();

 private:
  struct Mirrored {
    Ref<Button> button;
    std::string name, label;
    Rect css;
  };
  Vec2 canvas_point(float css_x, float css_y) const;
  void update_mirror();
  void update_reading();
  void add_cover(Reading& reading);
  Rect to_css(Rect canvas) const;

  Engine& engine_;
  Reader reader_;
  WebAudio* audio_;
  Painter painter_;
  std::string house_text_;
  float css_w_ = 0, css_h_ = 0, ratio_ = 1;
  bool hidden_ = false;
  double last_ms_ = -1;
  float planned_ = 0;         // the wait the last frame asked for: the next step may be that long
  bool redraw_ = true;        // a reason of the page's own: a resize, a return from hiding
  bool mirror_due_ = false;   // a picture drawn since the reading was last brought up to date
  bool mirror_stale_ = true;  // ... since the tests' list of tappable widgets was last made
  bool read_asked_ = false;   // the page was asked for idle time to bring it up to date in
  bool read_asked_now_ = false;  // ... for the first idle time, not after the pacing's wait
  bool read_now_ = true;         // the player did something: the reading follows the next picture
  double read_ms_ = -1e9;        // when the reading was last brought up to date
  Pointers pointers_{engine_};
  std::vector<Mirrored> mirror_;
  std::string mirror_sent_ = "[]";  // the tappable widgets, for the page's tests
  std::string reading_sent_;        // the read parts as the page last got them
  std::map<std::string, Ref<Button>, std::less<>> pressable_;  // read part id -> what it taps
  std::string cover_said_;  // the cover last announced: the pause or an advert
};

}  // namespace host::web
