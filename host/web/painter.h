#pragma once
// Draws a frame on the page's canvas, as the window's painter does: the stage, the scene's
// widget tree (children after parents, later siblings above earlier ones), then the advert
// chrome. Geometry is worked out on the canvas in dp (the engine's viewport, the page's own
// size) and scaled to the canvas's device pixels, so that shapes and text are sharp at the
// phone's pixel ratio.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/core/engine.h"
#include "host/core/viewport.h"
#include "host/draw/chrome.h"
#include "host/draw/pixel_fit.h"
#include "host/draw/scene_paint.h"
#include "host/draw/view.h"
#include "host/services/ads.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host::web {

// What every painter shares: the stage's and the adverts' colours and places, the drawing order.
using draw::banner_chrome;
using draw::banner_rect;
using draw::ChromeItem;
using draw::drawable;
using draw::dress_box;
using draw::interstitial_chrome;
using draw::interstitial_close;
using draw::kCover;
using draw::kMaxRadius;
using draw::kStageBottom;
using draw::kStageTop;
using draw::paint_chrome;
using draw::paint_scene;
using draw::TextLook;
using draw::whole_pixels;

class Painter {
 public:
  // The viewport on a canvas of this many device pixels.
  void begin_frame(const Viewport& viewport, int width, int height);
  // The same, drawing again only around these canvas areas (dp) of the last picture, one part
  // after another: each next_part() limits drawing to the next until it returns false. False,
  // drawing nothing, when the last picture was of another size (then begin_frame).
  bool begin_parts(const Viewport& viewport, int width, int height, const std::vector<Rect>& areas);
  bool next_part();
  void draw_scene(Engine& engine);
  void draw_banner(const BannerView& banner, std::string_view house_text);
  void draw_interstitial(std::string_view house_text);  // covers everything drawn before it
  void end_frame();                                     // drops layouts not drawn for a while

  const draw::View& view() const { return view_; }
  long layouts_made() const { return layouts_made_; }

 private:
  struct LayoutKey {
    std::string text;
    int size = 0, min_size = 0;
    bool bold = false;
    bool wrap = true;
    int box_w = 0, box_h = 0;
    // Emscripten's libc++ has no three-way comparison of strings yet.
    friend bool operator<(const LayoutKey& a, const LayoutKey& b) {
      return std::tie(a.text, a.size, a.min_size, a.bold, a.wrap, a.box_w, a.box_h) <
             std::tie(b.text, b.size, b.min_size, b.bold, b.wrap, b.box_w, b.box_h);
    }
  };
  struct Laid {
    draw::Fitted fit;
    float ascent = 0;  // of the fitted size: the first baseline below the top
    float skip = 0;    // from one line's top to the next's
    long last_used = 0;
  };

  void draw_image(const Image& image, Rect world, float scale);
  void draw_box(Rect canvas_rect, Shape shape, Color color, Color outline, float outline_width);
  void draw_text(Rect world, float scale, const TextLook& text);
  void draw_chrome(const std::vector<ChromeItem>& items);
  void draw_stage();
  bool outside_part(Rect device) const;  // nothing of it is drawn again this frame
  const Laid& lay_out(const LayoutKey& key);

  draw::View view_;
  Viewport viewport_;
  int width_ = 0, height_ = 0;
  std::vector<Rect> parts_;  // device pixels drawn again, whole pixels, none overlapping
  std::size_t next_part_ = 0;
  std::optional<Rect> part_;           // the one being drawn; none: the whole canvas
  std::map<LayoutKey, Laid> layouts_;  // measuring and wrapping is the costly part of text
  long frame_ = 0;
  long layouts_made_ = 0;
};

}  // namespace host::web
