/*
 * Builds the house adverts' chrome as lists of boxes and texts laid out from the viewport, and
 * judges whether an object hides the stage. paint_chrome() walks such a list in order, so a later
 * item lands on top of an earlier one. The items hold views of their texts, so house_text must
 * outlive the returned list.
 */
#include "host/draw/scene_paint.h"

#include <algorithm>
#include <cmath>

namespace host::draw {

namespace {

ChromeItem box(Rect r, Shape shape, Color fill, Color outline = colors::clear, float width = 0,
               TextLook text = {{}, 0, colors::white}) {
  return {r, shape, fill, outline, width, text};
}

// Clear fill and zero outline width make paint_chrome() skip the box and draw the words alone.
ChromeItem text(Rect r, TextLook look) {
  return {r, Shape::Rectangle, colors::clear, colors::clear, 0, look};
}

}  // namespace

void dress_box(Image& look, Shape shape, Color fill, Color outline, float outline_width) {
  look.set_shape(shape);
  look.set_color(fill);
  look.set_outline(outline);
  look.set_outline_width(outline_width);
}

bool covers_canvas(Object& o, const Viewport& v) {
  if (!o.has_rect()) return false;
  auto image = o.get<Image>();
  if (!image || image->color().a < 1 || image->shape() != Shape::Rectangle) return false;
  // Without a fill direction the fraction is ignored, as in clip_to_fill(); with one, 0.99 already
  // leaves a gap.
  if (image->fill_direction() != FillDirection::None && image->fill() < 1) return false;
  const Rect r = o.rect().world_rect();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= v.width && r.y + r.h >= v.height;
}

// For a 320 wide banner at x 0, the tag spans 6 to 78 and the text 84 to 314.
std::vector<ChromeItem> banner_chrome(AdSize size, std::string_view house_text, const Viewport& v) {
  const Rect r = banner_rect(size, v);
  const Rect tag{r.x + 6, r.y + 8, 72, r.h - 16};
  return {box(r, Shape::Rounded, kAdPaper, kAdGold, 2),
          box(tag, Shape::Rounded, kAdGold, colors::clear, 0,
              {kAdvertTag, 14, kAdInk, true, Align::Center, true, 12}),
          text({tag.x + tag.w + 6, r.y + 3, r.w - tag.w - 18, r.h - 6},
               {house_text, 17, kAdInk, false, Align::Left, true, 12})};
}

// A 1280x720 canvas gives a 1000x300 box at (140, 210), its text inset 90 from each pointed end.
std::vector<ChromeItem> interstitial_chrome(std::string_view house_text, const Viewport& v) {
  const float w = v.width, h = v.height;
  const float box_w = std::min(1000.0f, w - 48), box_h = std::min(300.0f, h * 0.45f);
  const Rect middle{(w - box_w) / 2, (h - box_h) / 2, box_w, box_h};
  return {
      box({24, 28, 150, 48}, Shape::Rounded, kAdGold, colors::clear, 0,
          {kAdvertTag, 26, kAdInk, true}),
      box(middle, Shape::Hexagon, kAdInk, kAdGold, 4),
      text({middle.x + box_h * 0.3f, middle.y + 16, box_w - box_h * 0.6f, box_h - 32},
           {house_text, 48, colors::white, true, Align::Center, true, 16}),
      text({24, middle.y + box_h + 24, w - 48, 56},
           {"Kapatmak için X’e dokunun", 24, kAdPaper, false, Align::Center, true, 14}),
      box(interstitial_close(v), Shape::Rounded, kAdInk, colors::white, 3,
          {"X", 40, colors::white, true}),
  };
}

}  // namespace host::draw
