/*
 * Places the shown children in equal cells, row by row, after working out the column count from
 * the constraint; hidden children leave no hole.
 */
#include "host/widgets/grid_layout.h"

#include <cmath>
#include <vector>

#include "host/core/object.h"

namespace host {

void GridLayout::set_cell_size(Vec2 size) {
  cell_ = size;
  layout();
}

void GridLayout::layout() {
  std::vector<Object*> shown;
  for (const auto& child : object().children()) {
    if (child->active_self() && child->has_rect()) shown.push_back(child.get());
  }
  if (shown.empty()) return;
  int columns = count_;
  const int n = static_cast<int>(shown.size());
  if (constraint == GridConstraint::FixedRowCount) {
    // Rounded up so that the rows suffice: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    columns = (n + count_ - 1) / count_;
  } else if (constraint == GridConstraint::Flexible) {
    float inner = object().rect().width() - static_cast<float>(padding.left + padding.right);
    float per = cell_.x + spacing.x;
    // The last column needs no gap after it, hence the added spacing: 320 wide, cells of 100 and
    // gaps of 10 give 330 / 110 = 3. At least 1, as the loop divides by it.
    columns = per > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / per))) : 1;
  }
  for (int i = 0; i < n; ++i) {
    int col = i % columns;
    int row = i / columns;
    auto& rect = shown[static_cast<std::size_t>(i)]->rect();
    rect.set_position(
        {static_cast<float>(padding.left) + static_cast<float>(col) * (cell_.x + spacing.x),
         static_cast<float>(padding.top) + static_cast<float>(row) * (cell_.y + spacing.y)});
    rect.set_size(cell_);
  }
}

}  // namespace host
