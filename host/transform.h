#pragma once
// Where an object sits. Plain objects carry a Transform; widgets carry a RectTransform, placed
// on the 1280x720 design canvas relative to the top-left corner of their parent's rectangle.
// Every setter that moves a widget marks the picture changed.

#include "host/geometry.h"

namespace host {

class Object;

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

 private:
  Object& owner_;
  Rect local_;
  float scale_ = 1;
  Vec2 offset_{};
};

}  // namespace host
