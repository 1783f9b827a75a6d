#pragma once
// Component: one behaviour on a scene object.
//
// Life cycle, as the engine runs it for a scene:
//   constructor         creation; the scene data then sets the stored settings (public fields)
//   awake()             creation step, once every component of the scene has its settings
//   start()             once, before the first frame
//   layout()            once, after every start() of the scene: places what the component lays
//                       out (children, their sizes) as those starts left it
//   update()            every frame while the object is active
//   press()             a tap queued with Engine::tap reached it, in the frame's input step
//   on_disable()        when the object is hidden, and when it is destroyed with its scene
//   on_validate()       editor validation; there is no editor, a component may still offer one
//   on_rect_size_changed()  the object's RectTransform changed size
//   on_viewport_changed()   the screen changed size or density, and once after start()
//   on_pause_changed()      the engine was paused or resumed (Engine::set_paused)
//
// Operations by name: a component exposes its operations under their names. Public ones can be
// bound to button taps by scene data; private ones are reachable only by a delayed call.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/ref.h"

namespace host {

class Engine;
class Object;
class Routine;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const;  // the object that carries this component
  bool attached() const { return object_ != nullptr; }
  Engine& engine() const;
  std::string type_name() const;

  virtual void on_attach() {}  // just attached: add components this one requires
  virtual void awake() {}
  virtual void start() {}
  virtual void layout() {}
  virtual void update() {}
  virtual void press() {}
  virtual void on_disable() {}
  virtual void on_validate() {}
  virtual void on_rect_size_changed() {}
  virtual void on_viewport_changed() {}
  virtual void on_pause_changed() {}

  bool has_operation(std::string_view name, bool public_only = true) const;
  void call(std::string_view name);      // a public operation; NotSupported when none
  void call_any(std::string_view name);  // any operation (delayed calls)

  void start_routine(std::unique_ptr<Routine> routine);  // hosted by this component
  void invoke(std::string name, float delay);  // call_any(name) once, delay scaled seconds later

  // Tells the engine that what this component draws changed; nothing while unattached.
  void mark_changed() const;

 protected:
  // The setters of drawn settings: a new value is stored and marks the picture changed.
  template <class T, class U>
  void change(T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    mark_changed();
  }

  void expose(std::string name, std::function<void()> operation);          // public
  void expose_private(std::string name, std::function<void()> operation);  // delayed calls only

 private:
  friend class Object;
  struct Operation {
    std::string name;
    std::function<void()> run;
    bool is_public;
  };
  const Operation* find_operation(std::string_view name) const;

  Object* object_ = nullptr;  // set on attach; the object owns this component
  std::vector<Operation> operations_;
};

// A reference to a component from inside it or from scene data.
template <class T>
Ref<T> ref_to(T& component) {
  return Ref<T>(std::static_pointer_cast<T>(component.shared_from_this()));
}

}  // namespace host
