#pragma once
#include "engine/scene/Behaviour.h"

class GameObject;

// Fades, locks or makes click-through a whole subtree of the interface.
class CanvasGroup : public Behaviour {
  CO_OBJECT(CanvasGroup, Behaviour)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Groups above this one no longer count.
  bool ignoreParentGroups = false;

  void Fields(FieldVisitor& v) override;

  // The product of the alphas of the groups over `go` (itself included).
  static float AlphaOf(const GameObject* go);
  // False when a group over `go` is not interactable (or does not block raycasts).
  static bool InteractableAt(const GameObject* go);
  static bool BlocksRaycastsAt(const GameObject* go);
};
