/*
 * Arranges child rectangles in rows, filling each from left to right. A hook on the canvas signal
 * repeats the arrangement before canvases render, while the column count and preferred height are
 * worked out afresh from the current fields on each call.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

CO_ENUM_NAMES(GridConstraint, {GridConstraint::Flexible, "Flexible"},
              {GridConstraint::FixedColumnCount, "FixedColumnCount"});
CO_REGISTER(GridLayoutGroup, Behaviour) {}

void GridLayoutGroup::Awake() {
  EnsureRectTransform(gameObject());
  // The hook holds a Ref instead of a bare pointer, so a call that comes after this component is
  // gone finds null and does nothing.
  Ref<GridLayoutGroup> self(this);
  _hook = Canvas::willRenderCanvases().Add([self] {
    if (GridLayoutGroup* g = self.get(); g && g->isActiveAndEnabled()) g->ForceRebuild();
  });
}

void GridLayoutGroup::OnDestroy() { Canvas::willRenderCanvases().Disconnect(_hook); }

// Must count the same children that ForceRebuild places, or preferredHeight would not match the
// grid.
int GridLayoutGroup::ActiveChildren() const {
  int n = 0;
  for (auto& c : transform()->Children())
    if (c->activeSelf() && c->GetComponent<RectTransform>()) n++;
  return n;
}

int GridLayoutGroup::columnCount() const {
  if (constraint == GridConstraint::FixedColumnCount) return std::max(constraintCount, 1);
  auto* rt = gameObject()->GetComponent<RectTransform>();
  float width = rt ? rt->rect().width - paddingLeft - paddingRight : 0;
  float step = cellSize.x + spacing.x;
  // Written as a negation so that a NaN step also ends here, before the division.
  if (!(step > 0)) return 1;
  // N columns have N - 1 gaps, so one extra spacing makes the division even: width 320, cells 100,
  // spacing 10 gives 330 / 110 = 3. The small addend keeps a rounding error from losing a column.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 0.001f)));
}

float GridLayoutGroup::preferredHeight() const {
  int n = ActiveChildren(), cols = columnCount();
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
  int rows = (n + cols - 1) / cols;
  return paddingTop + paddingBottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void GridLayoutGroup::ForceRebuild() {
  int cols = columnCount(), i = 0;
  for (auto& c : transform()->Children()) {
    if (!c->activeSelf()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    int col = i % cols, row = i / cols;
    i++;
    Vector2 p = rt->pivot();
    // With both anchors on the parent's top left corner, the size delta is the cell size itself.
    rt->SetAnchorMin(Vector2(0, 1));
    rt->SetAnchorMax(Vector2(0, 1));
    rt->SetSizeDelta(cellSize);
    // The position is that of the pivot, and y is negative downwards. With cells of 100 and a
    // centred pivot, the first lands at paddingLeft + 50, -(paddingTop + 50).
    rt->SetAnchoredPosition(Vector2(paddingLeft + col * (cellSize.x + spacing.x) + p.x * cellSize.x,
                                    -(paddingTop + row * (cellSize.y + spacing.y)) - (1 - p.y) * cellSize.y));
  }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("cellSize", cellSize);
  v.Field("spacing", spacing);
  v.Field("constraint", constraint);
  v.Field("constraintCount", constraintCount);
  v.Field("paddingLeft", paddingLeft);
  v.Field("paddingRight", paddingRight);
  v.Field("paddingTop", paddingTop);
  v.Field("paddingBottom", paddingBottom);
}
