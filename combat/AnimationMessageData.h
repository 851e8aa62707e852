#pragma once
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "sound/EffectSoundBank.h"

class CharacterMovementState;
class DamageData;
class GameObject;

// An axis a move may lock the torso along; values combine as bits.
enum class SnapAxis { X = 1, Y = 2, Z = 4 };
CO_ENUM_NAMES(SnapAxis, {SnapAxis::X, "X"}, {SnapAxis::Y, "Y"}, {SnapAxis::Z, "Z"});

// What one animation event hands its handler: pushes (authored for a character facing +x),
// times, reaches, sounds, states and damage kinds. Read only at run time.
class AnimationMessageData : public ScriptableObject {
  CO_OBJECT(AnimationMessageData, ScriptableObject)
 public:
  Vector3 force;
  Vector3 instantForce;
  float forwardForce = 0.0f;
  float speed = 0.0f;
  float time = 0.0f;
  float range = 0.0f;
  float size = 0.0f;
  float multiplier = 1.0f;
  int count = 0;
  Vector3 direction;
  Vector3 offset;
  Ref<EffectSoundBank> sound;
  Ref<CharacterMovementState> playMovementState;
  Ref<CharacterMovementState> specialMovementState;
  Ref<DamageData> damageData;
  Ref<DamageData> damageDataSpecial;
  bool specialEffect = false;
  bool extraSpecialEffect = false;
  bool isVocalEffect = false;
  std::vector<SnapAxis> snapAxises;
  Ref<GameObject> spawnObject;

  void Fields(FieldVisitor& v) override;
};
