#pragma once
// Step-wise routines that pause on waits of scaled seconds.
//
// The runner asks a routine three things: advance (run the next step; true while it has a new
// wait, false when finished), its current wait, and reset. It advances a routine at once when
// the routine is started, then in the first frame in which the wait has elapsed.
//
// Routines can be written by hand (a class with its own step number) or as a C++20 coroutine:
//   Coroutine blink() { co_await Wait{0.5f}; ... }

#include <exception>
#include <utility>

#include "host/core/coroutine.h"

namespace host {

class Routine {
 public:
  virtual ~Routine() = default;
  virtual bool advance() = 0;
  virtual float current_wait() const = 0;  // scaled seconds
  virtual void reset() = 0;
};

struct Wait {
  float seconds;
};

class Coroutine final : public Routine {
 public:
  struct promise_type {
    float wait = 0;
    std::exception_ptr error;
    Coroutine get_return_object() {
      return Coroutine(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    co::suspend_always await_transform(Wait w) {
      wait = w.seconds;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&&) = delete;
  ~Coroutine() override;

  bool advance() override;
  float current_wait() const override { return handle_ ? handle_.promise().wait : 0; }
  void reset() override;  // NotSupported: a coroutine cannot be rewound

 private:
  explicit Coroutine(co::coroutine_handle<promise_type> h) : handle_(h) {}
  co::coroutine_handle<promise_type> handle_;
};

}  // namespace host
