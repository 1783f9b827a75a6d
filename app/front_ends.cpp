#include "app/front_ends.h"

// The list is the build's: one X(entry) line for each front-end library it has.
#define X(entry) extern const FrontEnd entry;
namespace app {
#include "app/front_end_list.inc"
}  // namespace app
#undef X

namespace app {

std::span<const FrontEnd* const> front_ends() {
#define X(entry) &entry,
  static const FrontEnd* const table[] = {
#include "app/front_end_list.inc"
  };
#undef X
  return table;
}

}  // namespace app
