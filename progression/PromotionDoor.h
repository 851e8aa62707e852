#pragma once
#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class FloorHolder;
class GameObject;
class Light;
class Transform;

// One promotion door in the office. It registers with the experience bar, opens with a short
// animation when the bar is full, and hands the promotion over when a hero walks into it.
class PromotionDoor : public Behaviour, public ICollectible {
  CO_OBJECT(PromotionDoor, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  // Starts opening: after 0.66 s the door swings open, a second later it can be used.
  void Activate();
  void OpenDoor();
  void CloseDoor();
  // Shuts the door and takes the promotion.
  void Use();
  bool IsInFloor(const ::FloorHolder* floorHolder) const { return floorHolder && _floorHolder.get() == floorHolder; }
  ::FloorHolder* FloorHolder() const { return _floorHolder.get(); }
  bool IsOpening() const { return _activateRoutine.IsRunning(); }
  // Fully open: the use volume is live.
  bool IsOpen() const;

  // A hero within 0.5 along x of the open door's use volume uses it at once.
  void Collect(CharacterMovement* character) override;
  bool ImmediatelyCollect() override { return true; }
  bool ReadyForCollection() override { return true; }
  float CollectRange() override { return 0.5f; }
  // A door is collected at once, so no character ever waits by it.
  void AddToListOfCollectingCharacters(CharacterMovement* character) override;
  void RemoveFromListOfCollectingCharacters(CharacterMovement* character) override;

 private:
  friend class PromotionDoorAccess;

  Routine ActivateRoutine();
  void SetActive(const Ref<GameObject>& object, bool active);
  void SetLight(bool on);

  // The open door's appearance, and the use volume (live only when fully open).
  Ref<GameObject> _activeDoor;
  Ref<GameObject> _activeDoorTrigger;
  Ref<::FloorHolder> _floorHolder;
  // The leaf, turned to open.
  Ref<Transform> _doorObject;
  Ref<Light> _glow;
  Ref<GameObject> _star;
  Ref<GameObject> _glowBox;
  // Shown while the door was never opened.
  Ref<GameObject> _offBox;
  Ref<EffectSoundBank> _openDoorSound;
  bool _debugOpen = false;
  Color _lightColor = Color::white;
  RoutineHandle _activateRoutine;
};
