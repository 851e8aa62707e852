#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Collider;
class GameObject;

// Switches collision off (or back on) between every collider of one group and every collider of
// another. The static routine is the one projectiles, seated workers, rolling and archetype set-up
// share; the component does the same for groups set up in a scene.
class IgnoreColliderGroups : public Behaviour {
  CO_OBJECT(IgnoreColliderGroups, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  // Every object of group 1 against every object of group 2, by `setToIgnore`.
  void IgnoreColliders();
  // This object's colliders against the given ones, by `setToIgnore`.
  void IgnoreColliders(const std::vector<Collider*>& collidersToIgnore);
  void UnignoreColliders();
  void UnignoreColliders(const std::vector<Collider*>& collidersToUnignore);

  static void IgnoreColliders(const std::vector<Collider*>& group1, const std::vector<Collider*>& group2, bool ignore);
  // Every collider under each object, inactive ones included.
  static void IgnoreColliders(GameObject* group1, GameObject* group2, bool ignore);

 private:
  std::vector<Ref<GameObject>> colliderGroup1, colliderGroup2;
  bool ignoreOnStart = true;
  bool ignoreOnAwake = false;
  bool setToIgnore = true;

  void SetGroups(bool ignore);
};
