#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collider;

// Rescues a fighter whose body has sunk into a floor slab or hangs through it onto another floor:
// after a few steps stuck it switches the offending limbs' colliders off and drags the torso out,
// up from the lower part of a storey and down from the upper part, for at most 0.4 s at a time.
// Five quick attempts one way that do not free it are followed by five the other way.
class SaveCharacterFromDematerialization : public Behaviour {
  CO_OBJECT(SaveCharacterFromDematerialization, Behaviour)
 public:
  bool IsDragging() const { return _draggingTime > 0; }
  // Steps in a row the body looked stuck, the way of the drag (+1 up, -1 down), the saves in the
  // present run of attempts and the colliders switched off for the drag.
  int BrokenCharacterFrames() const { return _brokenCharacterFrames; }
  int DraggingDirection() const { return _draggingDirection; }
  int RecentSaveCount() const { return _recentSaveCount; }
  const std::vector<Ref<Collider>>& TurnedOffColliders() const { return _turnedOffColliders; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  // Tests clear a drag in progress through it.
  friend struct SaveCharacterFromDematerializationAccess;

  Ref<CharacterMovement> _character;
  // Steps in a row the body looked stuck.
  int _brokenCharacterFrames = 0;
  std::vector<Ref<Collider>> _turnedOffColliders;
  float _draggingTime = 0.0f;
  // +1 drags up, -1 down.
  int _draggingDirection = 1;
  int _recentSaveCount = 0;
  float _lastSaveTime = -10.0f;
  void Watch(CharacterMovement& c);
  void Drag(CharacterMovement& c);
  // Fetches the offending colliders; false (and no save) when there are none.
  bool FetchColliders(const CharacterMovement& c);
  void StartSave(int firstDirection);
  void SwitchCollidersOn();
  // Reused for every fetch, so a save allocates nothing once the lists have grown.
  std::vector<Collider*> _found;
};
