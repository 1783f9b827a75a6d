/*
 * Runs a coroutine step by step and destroys its frame with the owner.
 */
#include "host/core/routine.h"

#include "host/core/errors.h"

namespace host {

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

bool Coroutine::advance() {
  if (!handle_ || handle_.done()) return false;
  handle_.resume();
  // Exchange empties the stored error, so one exception is rethrown once.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

void Coroutine::reset() {
  throw NotSupported("a coroutine routine cannot be reset");
}

}  // namespace host
