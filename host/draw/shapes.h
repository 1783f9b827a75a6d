#pragma once
// The outlines that images are drawn with, as convex polygons in screen order (clockwise with
// y growing downwards), and the cuts a fill fraction and an outline make of them. No SDL here.

#include <vector>

#include "host/core/geometry.h"
#include "host/widgets/image.h"

namespace host::draw {

using Polygon = std::vector<Vec2>;

// The shape that fills r; empty for an empty r. Rounded corners take a quarter of the short
// side, at most max_radius: a tall panel keeps the corners of a button.
Polygon shape_polygon(Shape shape, Rect r, float max_radius = 1e9f);
Polygon inset(const Polygon& p, float d);  // every edge moved inwards by d
// The part of p inside the filled share of r: from the left (Horizontal) or the bottom (Vertical).
Polygon clip_to_fill(const Polygon& p, Rect r, FillDirection direction, float fill);
float area(const Polygon& p);

// An image as a painter draws it, in window pixels: the part its fill fraction fills and, when it
// has an outline, the ring between `outer` and `inner`. `r` is the image's rectangle in the
// window, `scale` its object's scale on the canvas, `window_scale` window pixels per canvas unit.
// Nothing (empty polygons) where the rectangle or the outline cannot be drawn.
struct ImageOutline {
  Polygon filled;        // empty when the image has no colour to fill with
  Polygon outer, inner;  // both empty when it has no outline
};
ImageOutline image_outline(const Image& image, Rect r, float scale, float window_scale);

// A box cut for fast filling: whole-pixel rectangles where it has straight sides, and the small
// pieces left at its ends and corners. A software renderer fills a rectangle many times faster
// than the same area in triangles.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
struct Cut {
  std::vector<PixelRect> rects;
  std::vector<Polygon> pieces;  // convex, what the rectangles leave
};
Cut cut_into_rects(const Polygon& p);

}  // namespace host::draw
