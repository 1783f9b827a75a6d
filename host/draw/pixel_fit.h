#pragma once
// A label's text in its box at a face's whole pixel sizes: the rule the window and the browser
// share, so that a text shrinks and breaks the same way in both. The width and metrics of a
// size come from the caller's font. No SDL here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/widgets/text_fit.h"

namespace host::draw {

// One face at one pixel size, as fitting asks for it.
struct FaceMetrics {
  int skip = 1;    // from one line's top to the next's
  int height = 0;  // of one line
};

struct Fitted {
  std::vector<std::string> lines;
  std::vector<int> widths;  // of each line
  int w = 0, h = 0, size = 0;
};

// A label's text in its box, the front-ends' one rule: laid out at `size` (clamped to the
// face's [floor, ceiling]), then a step smaller at a time until it fits box_w x box_h (0: no
// limit) without breaking a word between letters, or reaches min_size, no smaller than the label
// allows (host/widgets/text_fit.h): its box is laid out to hold it there. Only the lines the box
// holds are laid out.
struct FitRequest {
  std::string_view text;
  int size = 0, min_size = 0;
  int floor = 1, ceiling = 400;
  bool wrap = true;
  int box_w = 0, box_h = 0;
};
Fitted fit_pixels(const FitRequest& request, const std::function<FaceMetrics(int size)>& face,
                  const std::function<TextWidth(int size)>& width_at);

}  // namespace host::draw
