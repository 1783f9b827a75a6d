#include "ui/GridCellSizing.h"

#include "host/core/errors.h"
#include "host/core/object.h"

void GridTest::on_attach() {
  if (!object().get<host::GridLayout>()) object().add<host::GridLayout>();
}

void GridTest::awake() {
  take_references();
}

void GridTest::start() {
  UpdateCellSize();
}

void GridTest::on_validate() {
  take_references();
  UpdateCellSize();
}

void GridTest::take_references() {
  // Both or neither: a plain object stops this at the first line with nothing stored.
  host::RectTransform& rect = object().rect();
  host::Ref<host::GridLayout> layout = object().get<host::GridLayout>();
  transform = &rect;
  grid = layout;
}

// Single precision step by step, in this order, so the cells match to the last bit what the
// layout was designed with.
void GridTest::UpdateCellSize() {
  host::GridLayout& g = *grid;
  if (transform == nullptr) throw host::MissingReference("GridTest has no RectTransform");
  const int n = g.constraint_count();
  const float sx = g.spacing.x;
  const float sy = g.spacing.y;
  const float gaps = static_cast<float>(n - 1);
  const float w = transform->width();
  const float left = static_cast<float>(g.padding.left);
  const float right = static_cast<float>(g.padding.right);
  const float h = transform->height();
  const float top = static_cast<float>(g.padding.top);
  const float bottom = static_cast<float>(g.padding.bottom);
  const float count = static_cast<float>(n);
  const float cell_w = (((w - left) - right) - gaps * sx) / count;
  const float cell_h = (((h - top) - bottom) - gaps * sy) / count;
  g.set_cell_size({cell_w, cell_h});
}
