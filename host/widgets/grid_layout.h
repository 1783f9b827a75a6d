#pragma once
// A grid layout group: places the shown children of its object in cells of one size.

#include "host/core/component.h"
#include "host/core/geometry.h"

namespace host {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayout final : public Component {
 public:
  Padding padding;
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::FixedColumnCount;

  int constraint_count() const { return count_; }
  void set_constraint_count(int n) { count_ = n < 1 ? 1 : n; }  // kept at 1 or more
  Vec2 cell_size() const { return cell_; }
  void set_cell_size(Vec2 size);  // and lays the children out again

  void layout() override;  // rows from the top, left to right

 private:
  int count_ = 2;
  Vec2 cell_{100, 100};
};

}  // namespace host
