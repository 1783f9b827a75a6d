#pragma once
// Word wrap for labels. No SDL here: the width of a piece of text comes from the caller.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host::sdl {

using TextWidth = std::function<float(std::string_view utf8)>;

// Lines of at most max_width, broken at spaces; a word wider than a line is broken between
// letters (never inside one UTF-8 letter). '\n' always breaks. max_width <= 0: no wrapping.
std::vector<std::string> wrap_lines(std::string_view text, float max_width, const TextWidth& width);

}  // namespace host::sdl
