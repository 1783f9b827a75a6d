#pragma once
// Where an object sits. Plain objects carry a Transform; widgets carry a RectTransform, placed
// on the canvas (in dp) relative to the top-left corner of their parent's rectangle. A widget
// with anchors follows its parent: whenever the parent changes size, its rectangle is worked out
// again from the anchors. Every setter that moves a widget marks the picture changed: a pulse or
// a nudge (scale, offset) only where the widget and what lies on it were and are now.

#include <optional>

#include "host/core/geometry.h"

namespace host {

class Object;

// Edges tied to the parent's rectangle: `min` and `max` are fractions of the parent's size for
// the top-left and bottom-right corners; the insets move them in by that many dp (left and top
// from the min corner rightwards and downwards, right and bottom from the max corner inwards).
// {0,0}..{1,1} with no insets fills the parent.
struct Anchors {
  Vec2 min{0, 0}, max{1, 1};
  float left = 0, top = 0, right = 0, bottom = 0;

  Rect in(Vec2 parent) const {
    const float x0 = min.x * parent.x + left, y0 = min.y * parent.y + top;
    const float x1 = max.x * parent.x - right, y1 = max.y * parent.y - bottom;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  }
};

class Transform {
 public:
  virtual ~Transform() = default;
};

class RectTransform final : public Transform {
 public:
  explicit RectTransform(Object& owner, Rect local) : owner_(owner), local_(local) {}

  Vec2 position() const { return {local_.x, local_.y}; }  // in the parent's rectangle
  void set_position(Vec2 p);
  Vec2 size() const { return {local_.w, local_.h}; }
  void set_size(Vec2 size);  // tells the object's components (on_rect_size_changed)
  float width() const { return local_.w; }
  float height() const { return local_.h; }
  Rect local() const { return local_; }

  float scale() const { return scale_; }  // about the rectangle's centre, inherited by children
  void set_scale(float s);
  Vec2 offset() const { return offset_; }  // animation offset, added to the position
  void set_offset(Vec2 o);

  Rect world_rect() const;  // on the canvas, after the parents' placement and scale
  float world_scale() const;

  // Ties the rectangle to the parent's (placing it now); a later set_position or set_size
  // holds until the parent next changes size.
  void set_anchors(const Anchors& anchors);
  const std::optional<Anchors>& anchors() const { return anchors_; }

 private:
  void follow_parent();
  void mark_covered() const;  // where the owner and its children are, if shown

  Object& owner_;
  Rect local_;
  std::optional<Anchors> anchors_;
  float scale_ = 1;
  Vec2 offset_{};
};

}  // namespace host
