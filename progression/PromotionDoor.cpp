/*
 * Takes a door from shut through opening to open and back. Activate starts a routine that waits,
 * swings the leaf through OpenDoor and later switches on the use volume, which IsOpen reads.
 * CloseDoor may interrupt this at any point, so it stops the routine and the tweens as well as
 * hiding the objects. Use closes the door and then reports to Experience, where Start registered
 * it.
 */
#include "progression/PromotionDoor.h"

#include "building/FloorHolder.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "progression/Experience.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(PromotionDoor, Behaviour) {}

void PromotionDoor::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_activeDoor", _activeDoor);
  v.Field("_activeDoorTrigger", _activeDoorTrigger);
  v.Field("_floorHolder", _floorHolder);
  v.Field("_doorObject", _doorObject);
  v.Field("_glow", _glow);
  v.Field("_star", _star);
  v.Field("_glowBox", _glowBox);
  v.Field("_offBox", _offBox);
  v.Field("_openDoorSound", _openDoorSound);
  v.Field("_debugOpen", _debugOpen);
}

void PromotionDoor::SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void PromotionDoor::SetLight(bool on) {
  if (_glow) _glow->SetEnabled(on);
}

void PromotionDoor::Start() {
  if (auto* xp = Experience::Instance()) xp->RegisterPromotionDoor(this);
  SetActive(_activeDoor, false);
  SetActive(_activeDoorTrigger, false);
  _floorHolder = Ref<::FloorHolder>(GetComponentInParent<::FloorHolder>(true));
  SetLight(false);
  SetActive(_star, false);
  // Remembered before any opening, because OpenDoor sets the light to black and fades it back to
  // this color.
  if (_glow) _lightColor = _glow->color;
  // Activate begins with a 0.66 s wait, so hiding the glow box on the next line does not undo the
  // opening.
  if (_debugOpen) Activate();
  SetActive(_glowBox, false);
}

// Stays false while the leaf swings, since the trigger comes on last.
bool PromotionDoor::IsOpen() const { return _activeDoorTrigger && _activeDoorTrigger->activeSelf(); }

void PromotionDoor::Activate() {
  // A second call during opening starts the wait again instead of running two routines side by
  // side.
  Routines::Stop(_activateRoutine);
  _activateRoutine = Routines::Start(ActivateRoutine(), this);
}

Routine PromotionDoor::ActivateRoutine() {
  co_yield WaitForSeconds{0.66f};
  SetActive(_activeDoor, true);
  OpenDoor();
  co_yield WaitForSeconds{1.0f};
  // Comes 1.66 s of game time after Activate, well past the end of the swing.
  SetActive(_activeDoorTrigger, true);
  _activateRoutine = RoutineHandle();
}

void PromotionDoor::OpenDoor() {
  // Half a second of real time at a steady time scale, so the swing looks the same in slow motion.
  const float duration = Time::timeScale() * 0.5f;
  // At a time scale of 0.5 the tween gets 0.25 s of game time, which is half a real second. The
  // old tween is killed first so that a closing swing does not pull against it.
  if (Transform* leaf = _doorObject.get()) {
    Tweens::Kill(leaf);
    Tweens::LocalRotate(leaf, Vector3(0, 120, 0), duration);
  }
  if (Light* light = _glow.get()) {
    // The tween's callbacks hold this Ref and test it on each use, since the light may be gone
    // before the fade ends.
    const Ref<Light> ref = _glow;
    light->color = Color::black;
    Tweens::To([ref] { return ref ? ref->color : Color::black; },
               [ref](const Color& c) {
                 if (ref) ref->color = c;
               },
               _lightColor, duration)
        ->SetTarget(light);
  }
  SetLight(true);
  SetActive(_star, true);
  EffectSoundBankExtenstions::Play(_openDoorSound.get(), transform()->position());
  SetActive(_glowBox, true);
  // CloseDoor does not show this box again.
  SetActive(_offBox, false);
}

void PromotionDoor::CloseDoor() {
  // Without this stop, a door closed during its opening would still swing open and switch its
  // trigger on later.
  Routines::Stop(_activateRoutine);
  _activateRoutine = RoutineHandle();
  SetActive(_activeDoor, false);
  SetActive(_activeDoorTrigger, false);
  if (Transform* leaf = _doorObject.get()) {
    Tweens::Kill(leaf);
    Tweens::LocalRotate(leaf, Vector3(0, 0, 0), Time::timeScale() * 0.5f);
  }
  // Finds the fade through the target set in OpenDoor.
  if (_glow) Tweens::Kill(_glow.get());
  SetLight(false);
  SetActive(_glowBox, false);
  SetActive(_star, false);
}

void PromotionDoor::Use() {
  CloseDoor();
  if (auto* xp = Experience::Instance()) xp->EnterPromotionDoor(this);
}

void PromotionDoor::Collect(CharacterMovement* /*character*/) { Use(); }

void PromotionDoor::AddToListOfCollectingCharacters(CharacterMovement* /*character*/) {
  Debug::LogError("a promotion door keeps no list of collecting characters");
}

void PromotionDoor::RemoveFromListOfCollectingCharacters(CharacterMovement* /*character*/) {
  Debug::LogError("a promotion door keeps no list of collecting characters");
}
