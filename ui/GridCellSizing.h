#pragma once
// GridTest: sizes the cells of the grid layout group on its own object so that a row of n cells
// with their gaps fills the object's rectangle exactly, and a column of n cells does too; n is
// the grid's constraint count.

#include "host/core/component.h"
#include "host/core/transform.h"
#include "host/widgets/grid_layout.h"

class GridTest : public host::Component {
 public:
  enum class Axis { X = 0, Y = 1 };              // present; nothing uses it
  enum class RatioMode { Free = 0, Fixed = 1 };  // present; nothing uses it

  host::RectTransform* transform = nullptr;  // not owned: the object's, which outlives this
  host::Ref<host::GridLayout> grid;

  void on_attach() override;  // the grid is there whenever this component is
  void awake() override;
  void start() override;
  void on_validate() override;
  void on_rect_size_changed() override {}  // a new rectangle size keeps the old cells

 private:
  void take_references();
  void UpdateCellSize();
};
