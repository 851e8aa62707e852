#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Collider;
class GameObject;

// Turns collision off (or back on) between this object's colliders and those under one chosen
// object, at creation, at the first frame or every frame as set up.
class IgnoreCollider : public Behaviour {
  CO_OBJECT(IgnoreCollider, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void IgnoreColliders();
  void IgnoreColliders(const std::vector<Collider*>& collidersToIgnore);
  void UnignoreColliders();
  void UnignoreColliders(const std::vector<Collider*>& collidersToUnignore);

 private:
  Ref<GameObject> colliderParentToIgnore;
  bool ignoreOnStart = true;
  bool ignoreOnAwake = false;
  bool ignoreOnUpdate = false;
  // False makes IgnoreColliders() let the pairs collide again.
  bool ignoreCollidersOn = true;
  std::vector<Ref<Collider>> ignoredColliders;
  bool _gathered = false;
};
