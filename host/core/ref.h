#pragma once
// Ref<T>: a non-owning reference to an object or component held by scene data or by another
// component. It tests unset when empty or when its target is gone, and any access to an unset
// reference throws MissingReference instead of touching freed memory.

#include <memory>
#include <string>
#include <typeinfo>

#include "host/core/errors.h"

namespace host {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target), raw_(target.get()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.weak()), raw_(other.get_if()) {}

  explicit operator bool() const { return raw_ != nullptr && !target_.expired(); }
  T* get_if() const { return *this ? raw_ : nullptr; }  // nullptr when unset
  T& get() const {
    if (!*this) throw_missing(typeid(T));
    return *raw_;
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }
  void reset() { *this = Ref(); }

  const std::weak_ptr<T>& weak() const { return target_; }
  // Identity of the target, also for a destroyed one (two refs to one target compare equal).
  bool same_target(const Ref& other) const {
    return !target_.owner_before(other.target_) && !other.target_.owner_before(target_);
  }

 private:
  std::weak_ptr<T> target_;
  T* raw_ = nullptr;
};

}  // namespace host
