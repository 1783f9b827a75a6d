/*
 * Keeps a tree of objects with their active flags and components. Whether an object shows is
 * worked out on demand by climbing the parent pointers, while hiding one pushes on_disable down
 * through its active children. Adding a child or flipping a flag also marks the engine changed.
 */
#include "host/core/object.h"

#include "host/core/component.h"
#include "host/core/engine.h"

namespace host {

Object::Object(Engine& engine, std::string name, bool rect, Rect local)
    : engine_(engine), name_(std::move(name)) {
  if (rect) rect_.emplace(*this, local);
}

Object::~Object() = default;

bool Object::active_in_hierarchy() const {
  for (const Object* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void Object::set_active(bool active) {
  if (active == active_) return;
  // Read before the flag flips: afterwards the object would count as hidden and on_disable would
  // be skipped.
  bool was_shown = active_in_hierarchy();
  active_ = active;
  engine_.mark_changed();
  if (was_shown && !active) propagate_disable();
}

void Object::propagate_disable() {
  // Only what was shown gets the disable step; hidden children were disabled already.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The copied shared_ptr keeps the component alive during its hook, even if the list changes
    // meanwhile.
    auto keep = components_[i];
    engine_.guard("on_disable", [&] { keep->on_disable(); });
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    auto keep = children_[i];
    if (keep->active_) keep->propagate_disable();
  }
}

Object& Object::add_child(std::string name, bool rect, Rect local) {
  auto child = std::make_shared<Object>(engine_, std::move(name), rect, local);
  child->parent_ = this;
  children_.push_back(child);
  engine_.mark_changed();
  return *child;
}

RectTransform& Object::rect() {
  if (!rect_) throw InvalidCast("object '" + name_ + "' has no RectTransform");
  return *rect_;
}

bool Object::has_rect() const {
  return rect_.has_value();
}

void Object::attach(std::shared_ptr<Component> component) {
  // Set before on_attach runs, so the hook can already reach its object.
  component->object_ = this;
  components_.push_back(component);
  component->on_attach();
}

void Object::dont_destroy_on_load() {
  survives_ = true;
}

}  // namespace host
