// The Android corner: no fontconfig there, so the font travels in the package's assets.

#include "host/sdl/fonts.h"

namespace host::sdl {

std::optional<FontFiles> usual_fonts() {
  return FontFiles{"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
}

FontFiles platform_fonts() {
  return *usual_fonts();
}

}  // namespace host::sdl
