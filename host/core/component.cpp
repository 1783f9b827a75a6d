/*
 * Links a component to its object and keeps its operations in a list searched by name. The engine
 * is reached through the object, so starting a routine or a delayed call throws MissingReference
 * until the component is attached. A delayed call stores only a name, which the engine resolves
 * through call_any when it is due.
 */
#include "host/core/component.h"

#include <typeinfo>

#include "host/core/engine.h"
#include "host/core/errors.h"
#include "host/core/object.h"
#include "host/core/routine.h"

namespace host {

Object& Component::object() const {
  if (object_ == nullptr) throw MissingReference("component " + type_name() + " is not attached");
  return *object_;
}

Engine& Component::engine() const {
  return object().engine();
}

std::string Component::type_name() const {
  return demangle(typeid(*this).name());
}

void Component::expose(std::string name, std::function<void()> operation) {
  operations_.push_back({std::move(name), std::move(operation), true});
}

void Component::expose_private(std::string name, std::function<void()> operation) {
  operations_.push_back({std::move(name), std::move(operation), false});
}

// The first match wins, so a name exposed twice runs the earlier operation. The result points into
// operations_ and holds only until another operation is exposed.
const Component::Operation* Component::find_operation(std::string_view name) const {
  for (const auto& op : operations_) {
    if (op.name == name) return &op;
  }
  return nullptr;
}

bool Component::has_operation(std::string_view name, bool public_only) const {
  const Operation* op = find_operation(name);
  return op != nullptr && (op->is_public || !public_only);
}

void Component::call(std::string_view name) {
  const Operation* op = find_operation(name);
  if (op == nullptr || !op->is_public) {
    throw NotSupported(type_name() + " has no public operation '" + std::string(name) + "'");
  }
  op->run();
}

// Reaches private operations too. An unknown name in a delayed call surfaces only here, where the
// engine's guard logs the exception.
void Component::call_any(std::string_view name) {
  const Operation* op = find_operation(name);
  if (op == nullptr) {
    throw NotSupported(type_name() + " has no operation '" + std::string(name) + "'");
  }
  op->run();
}

void Component::start_routine(std::unique_ptr<Routine> routine) {
  engine().start_routine(*this, std::move(routine));
}

void Component::mark_changed() const {
  // Setters may run before attachment, so this returns quietly where object() would throw.
  if (object_ == nullptr) return;
  // A widget draws inside its own rectangle: only that part of the picture changed.
  if (object_->has_rect()) {
    object_->engine().mark_changed(object_->rect().world_rect());
  } else {
    object_->engine().mark_changed();
  }
}

void Component::invoke(std::string name, float delay) {
  engine().invoke(*this, std::move(name), delay);
}

}  // namespace host
