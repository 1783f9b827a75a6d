#pragma once
// The desktop's way to the font, beside platform_fonts(): fontconfig, for a desktop whose
// DejaVu Sans is not where Debian's fonts-dejavu-core puts it.

#include "host/sdl/font_files.h"

namespace host::sdl {

FontFiles fontconfig_fonts();  // StartupError when fontconfig has no font with Turkish letters

}  // namespace host::sdl
