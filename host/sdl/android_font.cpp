// The Android corner: no fontconfig there, so the font travels in the package's assets.

#include "host/sdl/fonts.h"

namespace host::sdl {

FontFiles platform_fonts() {
  return {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
}

}  // namespace host::sdl
