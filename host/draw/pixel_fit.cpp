#include "host/draw/pixel_fit.h"

#include <algorithm>

namespace host::draw {

Fitted fit_pixels(const FitRequest& r, const std::function<FaceMetrics(int size)>& face,
                  const std::function<TextWidth(int size)>& width_at) {
  int size = std::clamp(r.size, r.floor, r.ceiling);
  const int smallest = std::clamp(std::min(r.min_size, size), r.floor, size);
  for (;; size = std::max(smallest, size - std::max(1, size / 10))) {
    const TextWidth width = width_at(size);
    const FaceMetrics m = face(size);
    const int skip = std::max(1, m.skip);
    // Only the lines the box holds are laid out: a longer text is cut, never measured whole.
    const std::size_t max_lines =
        r.box_h > 0 ? static_cast<std::size_t>(std::max(0, r.box_h - m.height) / skip + 1)
                    : kAllLines;
    const auto box_w = static_cast<float>(r.box_w);
    const Wrapped wrapped = r.wrap ? wrap_lines(r.text, box_w, width, max_lines)
                                   : cut_lines(r.text, box_w, width, max_lines);
    Fitted fit;
    fit.size = size;
    fit.lines = wrapped.lines;
    for (const auto& line : fit.lines) {
      fit.widths.push_back(static_cast<int>(width(line)));
      fit.w = std::max(fit.w, fit.widths.back());
    }
    const int count = static_cast<int>(fit.lines.size());
    fit.h = (count - 1) * skip + m.height;
    // A smaller size before a word broken between letters, as host/widgets/text_fit.h fits.
    const bool fits = !wrapped.cut && !wrapped.broke_word && (r.box_w <= 0 || fit.w <= r.box_w) &&
                      (r.box_h <= 0 || fit.h <= r.box_h);
    if (fits || size == smallest) return fit;
  }
}

}  // namespace host::draw
