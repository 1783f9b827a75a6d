#pragma once
// The browser front-end: shows the engine's scene on the page's canvas, turns pointer and key
// events into taps, mirrors the tappable widgets as HTML buttons for screen readers, and reads
// out what changed. The page (frontend.js) owns the DOM side and calls in through exports.cpp.
// As on the desktop, a hidden page pauses the game (it comes back paused, under its cover, and
// the cover is then the mirror's one button), and no step runs while an interstitial is shown.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/widgets/button.h"
#include "host/core/engine.h"
#include "host/input/pointers.h"
#include "host/web/painter.h"
#include "host/web/web_audio.h"

namespace host::web {

// What the live region reads out: labels of these objects when they appear or change, and the
// countdown's label at every multiple of `countdown_every` (and when it starts).
struct Speech {
  std::vector<std::string> announced;  // object names; every shown one of that name
  std::string countdown;
  int countdown_every = 10;
};

class Frontend {
 public:
  Frontend(Engine& engine, Speech speech, std::shared_ptr<const SoundBank> sounds);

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
  void tap_mirrored(int index);  // a tap on the mirror's button `index`, as on the canvas
  void first_touch() { audio_->open(); }

  bool paused() const;
  // {"paused", "enginePaused", "nextFrameIn" (null: never), "hidden", "size": [w, h],
  //  "buttons": [{"name", "label", "rect": [x, y, w, h]}]}, rectangles in CSS pixels: what the
  // mirror shows, for the page and its tests.
  std::string describe() const;

 private:
  struct Mirrored {
    Ref<Button> button;
    std::string name, label;
    Rect css;
  };
  Vec2 canvas_point(float css_x, float css_y) const;
  void update_mirror();
  void update_speech();
  Rect to_css(Rect canvas) const;

  Engine& engine_;
  Speech speech_;
  WebAudio* audio_;
  Painter painter_;
  std::string house_text_;
  float css_w_ = 0, css_h_ = 0, ratio_ = 1;
  bool hidden_ = false;
  double last_ms_ = -1;
  float planned_ = 0;   // the wait the last frame asked for: the next step may be that long
  bool redraw_ = true;  // a reason of the page's own: a resize, a return from hiding
  bool first_picture_ = true;
  bool mirror_due_ = false;  // the screen-reader copy of the first picture, a frame behind it
  Pointers pointers_{engine_};
  std::vector<Mirrored> mirror_;
  std::string mirror_sent_ = "[]";             // the mirror as the page last got it
  std::map<std::string, std::string> spoken_;  // object path -> text last read out
  std::string countdown_spoken_;
};

}  // namespace host::web
