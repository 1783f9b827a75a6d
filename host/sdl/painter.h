#pragma once
// Draws a frame: the stage background, the widget tree of the scene (children after parents,
// later siblings above earlier ones), then the advert chrome the network asks for. Geometry is
// worked out on the canvas in dp (the engine's viewport, the window's own size) and scaled to
// the window's pixels; text is rendered at that scale, so it stays sharp at any density.

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "host/core/engine.h"
#include "host/draw/chrome.h"
#include "host/draw/scene_paint.h"
#include "host/draw/shapes.h"
#include "host/draw/view.h"
#include "host/sdl/fonts.h"
#include "host/sdl/handles.h"
#include "host/sdl/text_cache.h"
#include "host/services/ads.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host::sdl {

// Where the adverts' controls sit on the canvas, the same in every painter.
using draw::banner_rect;
using draw::interstitial_close;

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Fonts& fonts);

  void begin_frame(const Viewport& viewport);  // the canvas scaled to the output
  void draw_scene(Engine& engine);  // on the stage background, unless the scene covers it
  void draw_banner(const BannerView& banner, std::string_view house_text);
  void draw_interstitial(std::string_view house_text);  // covers everything drawn before it
  void end_frame();                                     // text cache upkeep
  void lost_textures();  // the renderer dropped every texture (Android, a reset device)

  const draw::View& view() const { return view_; }
  bool software() const { return software_; }
  // The window pixels around these canvas areas (the last frame's view), a rectangle for each
  // group of overlapping ones: a countdown's bar and its number are two small parts, where one
  // box around both would take in the jokers between them. The whole window when an area
  // cannot be drawn apart.
  std::vector<SDL_Rect> parts_of(const std::vector<Rect>& areas) const;
  // Limits the next drawing to that part. The renderer's clip is cleared by the caller.
  void clip_to(const SDL_Rect& part);
  TextCache& text() { return text_; }

 private:
  void draw_object(Object& object);  // its own image and text; the walk reaches its children
  void draw_image(const Image& image, Rect world, float scale);
  void draw_box(Rect canvas_rect, Shape shape, Color color, Color outline, float outline_width);
  void draw_text(Rect world, float scale, const draw::TextLook& text);
  void draw_chrome(const std::vector<draw::ChromeItem>& items);
  // Whether window rectangle `r`, grown by `margin` on each side, lies outside the part being
  // drawn again: the picture there is already right.
  bool outside_clip(const Rect& r, float margin = 0) const;
  void fill(const draw::Polygon& p, Color color);
  void fill_rect(const SDL_Rect& r);  // what no box drawn later covers
  void fill_uncovered(const SDL_Rect& r, std::size_t from_cover);
  void fill_runs(const SDL_Rect& r);
  void blend(Uint8 alpha);  // the draw blend mode for a fill of this opacity
  void ring(const draw::Polygon& outer, const draw::Polygon& inner, Color color);
  void draw_stage();
  Color tinted(Color c) const;

  // What the veils above it make of a colour: keep of it, plus what they add. A veil is a
  // translucent full-screen rectangle (the dim behind a modal panel). Rather than blending it
  // over the whole window in every frame, everything below it is drawn in the colours the blend
  // would give, the same pixels at the cost of an ordinary frame.
  struct Tint {
    float keep = 1;
    float r = 0, g = 0, b = 0;
  };
  std::optional<SDL_Rect> clip_;      // the part being drawn again, window pixels
  std::vector<const Object*> veils_;  // this frame's, in draw order
  std::vector<Object*> shown_;        // this frame's, in draw order
  std::vector<bool> hidden_;          // of shown_: under an opaque box drawn later
  struct Cover {
    std::size_t drawn_at;  // in shown_
    SDL_Rect pixels;       // window pixels it paints opaque
  };
  std::vector<Cover> covers_;  // this frame's opaque boxes, topmost first
  std::size_t drawing_ = 0;    // the object of shown_ being drawn
  std::vector<Tint> below_;    // below_[k]: the tint of what lies under veil k
  Tint tint_;                  // the tint of what is drawn now

  SDL_Renderer& renderer_;
  TextCache text_;
  draw::View view_;
  Viewport viewport_;
  bool software_ = false;
  std::vector<SDL_Vertex> vertices_;  // reused by every shape of a frame
  std::vector<int> indices_;
};

}  // namespace host::sdl
