#pragma once
// The game's font: found once at start-up, opened at each pixel size that labels ask for.

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <vector>

#include "host/sdl/assets.h"
#include "host/sdl/font_files.h"
#include "host/sdl/handles.h"

namespace host::sdl {

// The letters the game's texts need beyond ASCII: Turkish, and its quotation marks.
inline constexpr char32_t kTurkishLetters[] = U"çğıöşüÇĞİÖŞÜâî“”’";

// One open face for each weight, set to the size last asked for. A face of its own for each size
// would keep its glyphs across changes of size, but each new face makes the shaper plan its
// features again: five more faces were a twelfth of the start's instructions, more than the
// glyphs a change of size makes again.
class Fonts {
 public:
  static constexpr int kMinSize = 6;
  static constexpr int kMaxSize = 400;

  explicit Fonts(const FontFiles& files);  // StartupError when a file is missing or no font

  TTF_Font& at(int pixels, bool bold);  // valid until the next call; the size is clamped
  std::string missing_letters();        // of kTurkishLetters, in UTF-8; empty when all are there

 private:
  struct Face {
    std::optional<AssetBytes> data;  // the file; none when bold is made from regular
    const AssetBytes* source{};      // the file it reads, while open
    bool made_bold = false;          // regular letters drawn bold
    FontPtr font;
    int size = 0;
  };
  static FontPtr open(const Face& face, int pixels);

  Face faces_[2];  // regular, bold
};

}  // namespace host::sdl
