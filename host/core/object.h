#pragma once
// A scene object: an exact name, an active flag, a parent, children and components.
// The scene owns its root objects and every object owns its children; everything else holds
// Ref<Object> or Ref<Component>.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/core/errors.h"
#include "host/core/ref.h"
#include "host/core/transform.h"

namespace host {

class Component;
class Engine;

// What a walk over shown objects does after visiting one.
enum class Walk {
  Into,  // on to the objects below it
  Past,  // skips what is below it
  Stop,  // ends the walk
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Engine& engine, std::string name, bool rect, Rect local = {});
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }  // any UTF-8, kept byte for byte
  void set_name(std::string name) { name_ = std::move(name); }

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool active);  // show/hide; hiding runs on_disable below it

  Object* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  Object& add_child(std::string name, bool rect, Rect local = {});

  Transform& transform() { return rect_ ? static_cast<Transform&>(*rect_) : plain_; }
  RectTransform& rect();  // InvalidCast when the object is not a widget
  bool has_rect() const;

  template <class T, class... Args>
  T& add(Args&&... args);  // attaches a new component (see Component::on_attach)

  template <class T>
  Ref<T> get() const;  // the first component of type T, unset when none

  template <class T>
  Ref<T> get_in_children() const;  // the first T on this object or below it, depth first
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  void dont_destroy_on_load();  // the object survives scene loads
  bool survives_loads() const { return survives_; }

  Engine& engine() const { return engine_; }
  Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

  // Depth-first pre-order walk over this object and everything below it.
  template <class F>
  void walk(F&& visit);

 private:
  friend class Scene;  // detaches survivors from their parents at a load
  void attach(std::shared_ptr<Component> component);
  void propagate_disable();

  Engine& engine_;
  std::string name_;
  bool active_ = true;
  bool survives_ = false;
  Object* parent_ = nullptr;
  // Kept inline: a scene has a hundred objects, and a load should not pay an allocation each.
  Transform plain_;
  std::optional<RectTransform> rect_;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T& result = *component;
  attach(std::move(component));
  return result;
}

template <class T>
Ref<T> Object::get() const {
  for (const auto& c : components_) {
    if (auto typed = std::dynamic_pointer_cast<T>(c)) return Ref<T>(typed);
  }
  return {};
}

// `top`, when it is active, and what is shown below it: active objects whose parents up to
// `top` are active, parents before children (the draw order). `visit(Object&)` returns nothing
// (go on into the children) or a Walk. False when the visitor stopped the walk. By index,
// re-reading the size: a visitor may add children to an object it visits. The whole scene's
// walk is Engine::for_each_shown.
template <class F>
bool for_each_shown_in(Object& top, F&& visit) {
  if (!top.active_self()) return true;
  Walk next = Walk::Into;
  if constexpr (std::is_void_v<std::invoke_result_t<F&, Object&>>) {
    visit(top);
  } else {
    next = visit(top);
  }
  if (next != Walk::Into) return next == Walk::Past;
  for (std::size_t i = 0; i < top.children().size(); ++i) {
    if (!for_each_shown_in(*top.children()[i], visit)) return false;
  }
  return true;
}

template <class T>
Ref<T> Object::get_in_children() const {
  if (auto found = get<T>()) return found;
  for (const auto& child : children_) {
    if (auto found = child->template get_in_children<T>()) return found;
  }
  return {};
}

template <class F>
void Object::walk(F&& visit) {
  visit(*this);
  // Children are walked by index: a visitor may add children to an object it visits.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    auto keep = children_[i];
    keep->walk(visit);
  }
}

}  // namespace host
