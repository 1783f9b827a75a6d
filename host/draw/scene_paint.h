#pragma once
// What every painting front-end paints alike: the scene's drawing order, the stage behind it, and
// the house adverts' chrome as boxes and texts on the canvas (in dp, the engine's viewport).

#include <string_view>
#include <vector>

#include "host/core/engine.h"
#include "host/core/geometry.h"
#include "host/core/viewport.h"
#include "host/draw/chrome.h"
#include "host/services/ads.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host::draw {

// How a text is drawn: a label's look, or a piece of chrome's.
struct TextLook {
  std::string_view text;
  float size;
  Color color;
  bool bold = false;
  Align align = Align::Center;
  bool wrap = true;
  float min_size = 0;  // 0: as `size`
};

// Gives an image the look of a chrome box, which is drawn as images are.
void dress_box(Image& look, Shape shape, Color fill, Color outline, float outline_width);
// Whether the object paints the whole canvas opaquely, as a scene's backdrop does.
bool covers_canvas(Object& o, const Viewport& v);

// The scene in drawing order: the stage (unless the first root that draws hides it anyway),
// then every shown object, children after parents, later siblings above earlier ones.
// stage(); visit(Object&).
template <class Stage, class Visit>
void walk_scene(Engine& engine, Stage&& stage, Visit&& visit) {
  bool first = true;
  engine.for_each_shown([&](Object& o) {
    if (first && o.parent() == nullptr && o.has_rect()) {
      if (!covers_canvas(o, engine.viewport())) stage();
      first = false;
    }
    visit(o);
  });
  if (first) stage();  // nothing drawn
}

// Each object's image, then its label, in that order. image(const Image&, Rect world, float
// scale); text(Rect world, float scale, const TextLook&).
template <class DrawImage, class DrawText>
void paint_object(Object& o, DrawImage&& image, DrawText&& text) {
  if (!o.has_rect()) return;
  const RectTransform& rect = o.rect();
  const Rect world = rect.world_rect();
  const float scale = rect.world_scale();
  if (auto look = o.get<Image>()) image(*look, world, scale);
  if (auto label = o.get<Label>()) {
    text(world, scale,
         TextLook{label->text(), label->size(), label->color(), label->bold(), label->align(),
                  label->wrap(), label->min_size()});
  }
}

// The scene painted: walk_scene() with paint_object() for each object.
template <class Stage, class DrawImage, class DrawText>
void paint_scene(Engine& engine, Stage&& stage, DrawImage&& image, DrawText&& text) {
  walk_scene(engine, stage, [&](Object& o) { paint_object(o, image, text); });
}

// A box (drawn when it has a colour or an outline), then its text (when it has one).
struct ChromeItem {
  Rect rect;
  Shape shape = Shape::Rounded;
  Color fill = colors::clear;
  Color outline = colors::clear;
  float outline_width = 0;
  TextLook text{{}, 0, colors::white};
};

std::vector<ChromeItem> banner_chrome(AdSize size, std::string_view house_text, const Viewport& v);
std::vector<ChromeItem> interstitial_chrome(std::string_view house_text,
                                            const Viewport& v);  // on kCover

// Chrome items as boxes and texts: box(Rect, Shape, Color fill, Color outline, float width).
template <class DrawBox, class DrawText>
void paint_chrome(const std::vector<ChromeItem>& items, DrawBox&& box, DrawText&& text) {
  for (const ChromeItem& item : items) {
    if (item.fill.a > 0 || item.outline_width > 0) {
      box(item.rect, item.shape, item.fill, item.outline, item.outline_width);
    }
    if (!item.text.text.empty()) text(item.rect, 1.0f, item.text);
  }
}

}  // namespace host::draw
