#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

enum class GridConstraint { Flexible, FixedColumnCount };

// Places its active children in a grid from the top left: cells of cellSize with spacing,
// as many columns as fit (or constraintCount of them), inside the padding. Runs before every
// layout pass; SetLayoutDirty is not needed, ForceRebuild arranges at once.
class GridLayoutGroup : public Behaviour {
  CO_OBJECT(GridLayoutGroup, Behaviour)
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

  void ForceRebuild();
  int columnCount() const;
  // The height the rows need (padding included).
  float preferredHeight() const;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int ActiveChildren() const;
  uint64_t _hook = 0;
};
