#include "host/input/tap_target.h"

#include "host/core/engine.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host {

namespace {

bool is_target(Object& o) {
  if (!o.has_rect()) return false;
  if (auto image = o.get<Image>(); image && image->raycast_target) return true;
  return static_cast<bool>(o.get<Button>());
}

Ref<Button> button_on_or_above(Object* o) {
  for (; o != nullptr; o = o->parent()) {
    if (auto button = o->get<Button>()) return button;
  }
  return {};
}

}  // namespace

Ref<Button> button_at(Engine& engine, Vec2 point) {
  Object* top = nullptr;
  // Draw order is the walk order; the last hit drawn is the topmost.
  engine.for_each_shown([&](Object& o) {
    if (is_target(o) && o.rect().world_rect().contains(point)) top = &o;
  });
  auto button = button_on_or_above(top);
  if (button && button->accepts_taps()) return button;
  return {};
}

Ref<Button> button_for_key(Engine& engine, std::string_view key) {
  // A key acts as a tap on the button's centre, so a panel that covers a button blocks its key.
  Ref<Button> found;
  engine.for_each_shown([&](Object& o) {
    auto button = o.get<Button>();
    if (!button || !button->accepts_taps() || !o.has_rect()) return;
    for (const auto& k : button->shortcuts) {
      if (k != key) continue;
      Rect r = o.rect().world_rect();
      auto reached = button_at(engine, {r.x + r.w / 2, r.y + r.h / 2});
      if (reached.same_target(button)) found = button;
    }
  });
  return found;
}

}  // namespace host
