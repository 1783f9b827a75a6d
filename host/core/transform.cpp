#include "host/core/transform.h"

#include <algorithm>
#include <cmath>

#include "host/core/component.h"
#include "host/core/engine.h"
#include "host/core/object.h"

namespace host {

void RectTransform::set_position(Vec2 p) {
  if (p == position()) return;
  local_.x = p.x;
  local_.y = p.y;
  owner_.engine().mark_changed();
}

void RectTransform::set_scale(float s) {
  if (s == scale_) return;
  mark_covered();
  scale_ = s;
  mark_covered();
}

void RectTransform::set_offset(Vec2 o) {
  if (o == offset_) return;
  mark_covered();
  offset_ = o;
  mark_covered();
}

namespace {
// Adds what `o` and everything below it cover on the canvas to `bounds`; false when some of it
// is no place on the canvas (a size animated to infinity).
bool add_covered(Object& o, Rect& bounds, bool& any) {
  if (o.has_rect()) {
    const Rect r = o.rect().world_rect();
    for (float v : {r.x, r.y, r.w, r.h}) {
      if (!(std::abs(v) < 1e6f)) return false;
    }
    if (!any) {
      bounds = r;
      any = true;
    } else {
      const float x1 = std::max(bounds.x + bounds.w, r.x + r.w);
      const float y1 = std::max(bounds.y + bounds.h, r.y + r.h);
      bounds.x = std::min(bounds.x, r.x);
      bounds.y = std::min(bounds.y, r.y);
      bounds.w = x1 - bounds.x;
      bounds.h = y1 - bounds.y;
    }
  }
  for (const auto& child : o.children()) {
    if (!add_covered(*child, bounds, any)) return false;
  }
  return true;
}
}  // namespace

void RectTransform::mark_covered() const {
  if (!owner_.active_in_hierarchy()) return;  // nothing of it shows
  Rect bounds;
  bool any = false;
  if (!add_covered(owner_, bounds, any)) {
    owner_.engine().mark_changed();
  } else if (any) {
    owner_.engine().mark_changed(bounds);
  }
}

void RectTransform::set_size(Vec2 size) {
  if (size.x == local_.w && size.y == local_.h) return;
  local_.w = size.x;
  local_.h = size.y;
  owner_.engine().mark_changed();
  for (std::size_t i = 0; i < owner_.components().size(); ++i) {
    auto keep = owner_.components()[i];
    owner_.engine().guard("on_rect_size_changed", [&] { keep->on_rect_size_changed(); });
  }
  for (std::size_t i = 0; i < owner_.children().size(); ++i) {
    auto keep = owner_.children()[i];
    if (keep->has_rect()) keep->rect().follow_parent();
  }
}

void RectTransform::set_anchors(const Anchors& anchors) {
  anchors_ = anchors;
  follow_parent();
}

void RectTransform::follow_parent() {
  Object* parent = owner_.parent();
  if (!anchors_ || parent == nullptr || !parent->has_rect()) return;
  const Rect r = anchors_->in(parent->rect().size());
  set_position({r.x, r.y});
  set_size({r.w, r.h});
}

namespace {
// The canvas frame a parent places its children in: top-left corner and cumulative scale.
struct Frame {
  Vec2 origin;
  float scale;
};

// A rectangle placed in its parent's frame.
Rect in_frame(const RectTransform& rect, Frame parent) {
  const Rect local = rect.local();
  const Vec2 offset = rect.offset();
  const float s = rect.scale();
  const float x = local.x + offset.x + local.w * (1 - s) / 2;
  const float y = local.y + offset.y + local.h * (1 - s) / 2;
  return {parent.origin.x + x * parent.scale, parent.origin.y + y * parent.scale,
          local.w * s * parent.scale, local.h * s * parent.scale};
}

// One walk up the parents: asking a parent for its rectangle and its scale apart walked them
// twice at every level, 2^depth steps.
Frame frame_of(const Object* object) {
  if (object == nullptr || !object->has_rect()) return {{0, 0}, 1};
  const auto& rect = const_cast<Object*>(object)->rect();
  const Frame parent = frame_of(object->parent());
  const Rect world = in_frame(rect, parent);
  return {{world.x, world.y}, parent.scale * rect.scale()};
}
}  // namespace

Rect RectTransform::world_rect() const {
  return in_frame(*this, frame_of(owner_.parent()));
}

float RectTransform::world_scale() const {
  return frame_of(owner_.parent()).scale * scale_;
}

}  // namespace host
