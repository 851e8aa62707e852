/*
 * Registers the animation event asset and lists its members by name for the field visitor. The
 * header merely declares the types behind several references, so their full definitions are
 * included here.
 */
#include "combat/AnimationMessageData.h"

#include "combat/DamageData.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(AnimationMessageData, ScriptableObject) {}

// A member missing from this list is not visited and keeps its default, such as 1 for multiplier.
// The base class's fields go first.
void AnimationMessageData::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("force", force);
  v.Field("instantForce", instantForce);
  v.Field("forwardForce", forwardForce);
  v.Field("speed", speed);
  v.Field("time", time);
  v.Field("range", range);
  v.Field("size", size);
  v.Field("multiplier", multiplier);
  v.Field("count", count);
  v.Field("direction", direction);
  v.Field("offset", offset);
  v.Field("sound", sound);
  v.Field("playMovementState", playMovementState);
  v.Field("specialMovementState", specialMovementState);
  v.Field("damageData", damageData);
  v.Field("damageDataSpecial", damageDataSpecial);
  v.Field("specialEffect", specialEffect);
  v.Field("extraSpecialEffect", extraSpecialEffect);
  v.Field("isVocalEffect", isVocalEffect);
  v.Field("snapAxises", snapAxises);
  v.Field("spawnObject", spawnObject);
}
