/*
 * Turns type information into readable names for log lines and messages, keeping the mangled name
 * when demangling fails.
 */
#include "host/core/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace host {

std::string demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns malloc'd memory, so the holder must release it with std::free.
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string error_kind(const std::exception& e) {
  return demangle(typeid(e).name());
}

void throw_missing(const std::type_info& type) {
  throw MissingReference("the reference to a " + demangle(type.name()) + " is unset or destroyed");
}

}  // namespace host
