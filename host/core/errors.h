#pragma once
// The engine's error kinds. Game code trusts its wiring, so these are raised at the first bad
// access and caught by the engine at the entry point that was running (see Engine::guard).
// Index errors are std::out_of_range, from .at().

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace host {

class MissingReference : public std::runtime_error {  // unset or destroyed object/component
 public:
  using std::runtime_error::runtime_error;
};

class InvalidCast : public std::runtime_error {  // a component or transform of the wrong kind
 public:
  using std::runtime_error::runtime_error;
};

class NotSupported : public std::runtime_error {  // an operation a type does not offer
 public:
  using std::runtime_error::runtime_error;
};

// "host::MissingReference", "std::out_of_range", ... for log lines.
std::string error_kind(const std::exception& e);

// Readable name of a C++ type, without namespaces of the standard library.
std::string demangle(const char* mangled);

// MissingReference naming the type of the reference that was unset (Ref<T>'s access).
[[noreturn]] void throw_missing(const std::type_info& type);

}  // namespace host
