#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// The layout rectangle of an interface element, kept next to its object's Transform. Anchors and
// pivot are fractions (of the parent's rectangle and of its own); the local origin is the pivot.
// Every setter places the object's Transform at once (and its children), so world corners are
// always current; Canvas layout re-places the whole tree once a frame for re-parented objects.
class RectTransform : public Component {
  CO_OBJECT(RectTransform, Component)
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  Vector2 pivot() const { return _pivot; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetPivot(Vector2 v);
  // Corners relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Size along one axis keeping the anchors: sizeDelta is adjusted.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // In local units, origin at the pivot. A NaN or negative size reads as 0.
  Rect rect() const;
  Vector2 size() const { return Vector2(rect().width, rect().height); }
  // World corners: bottom left, top left, top right, bottom right.
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;

  // The parent's RectTransform, or none at a canvas root.
  RectTransform* parentRect() const;
  // Places this object's Transform from the layout values, then every child's.
  void ApplyLayout();
  // The canvas root sets its own rectangle size and position.
  void SetRootSize(Vector2 size) {
    _rootSize = size;
    _isRoot = true;
  }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Vector2 ParentSize() const;
  void Set(Vector2& field, Vector2 value);
  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
  Vector2 _anchoredPosition{0, 0};
  Vector2 _sizeDelta{100, 100};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _rootSize{0, 0};
  bool _isRoot = false;
};

// The RectTransform of `go`, added when it has none.
class GameObject;
RectTransform* EnsureRectTransform(GameObject* go);
