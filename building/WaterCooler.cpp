/*
 * Turns the share of sips left into a target level and eases the shown water toward it. Use
 * changes the count and the target, while Update moves the level and redraws it through ShowLevel.
 * Awake has to come first, because it records the full pose that ShowLevel scales from.
 */
#include "building/WaterCooler.h"

#include <algorithm>
#include <cmath>

#include "character/ImpactSounds.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/ImpactSoundBank.h"

CO_REGISTER(WaterCooler, Behaviour) {}

void WaterCooler::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_sipsTotal", _sipsTotal);
  v.Field("_sipsRemaining", _sipsRemaining);
  v.Field("_emptyImpactSounds", _emptyImpactSounds);
  v.Field("_waterLevel", _waterLevel);
  v.Field("_liquid", _liquid);
}

void WaterCooler::Awake() {
  _impactSounds = Ref<ImpactSounds>(GetComponentInChildren<ImpactSounds>());
  if (Transform* liquid = _liquid.get()) {
    // The pose found here counts as a full tank. Later poses are computed from it afresh, so
    // errors do not add up.
    _fullScale = liquid->localScale();
    _fullPosition = liquid->localPosition();
  }
  _targetWaterLevel = _sipsTotal > 0 ? static_cast<float>(_sipsRemaining) / static_cast<float>(_sipsTotal) : 0.0f;
  ShowLevel();
}

void WaterCooler::Use(CharacterMovement*) {
  if (!CanUse()) return;
  _sipsRemaining--;
  _targetWaterLevel = _sipsTotal > 0 ? static_cast<float>(_sipsRemaining) / static_cast<float>(_sipsTotal) : 0.0f;
  // CanUse refuses a sip at zero, so the sounds are swapped just once, by the last sip.
  if (_sipsRemaining == 0)
    if (ImpactSounds* sounds = _impactSounds.get()) sounds->ChangeImpactSounds(_emptyImpactSounds.get());
}

void WaterCooler::Update() {
  if (std::fabs(_waterLevel - _targetWaterLevel) <= 0.03f) return;
  // Capped at 1, so a frame longer than half a second lands on the target instead of passing it.
  const float t = std::min(1.0f, 2.0f * Time::deltaTime());
  _waterLevel += (_targetWaterLevel - _waterLevel) * t;
  ShowLevel();
}

// The water stands on the bottom of its tank: scale its height and keep its foot in place.
void WaterCooler::ShowLevel() {
  Transform* liquid = _liquid.get();
  if (!liquid) return;
  const float level = std::max(0.0f, std::min(1.0f, _waterLevel));
  liquid->SetLocalScale(Vector3(_fullScale.x, _fullScale.y * level, _fullScale.z));
  // Assumes a mesh one unit high with its pivot in the middle: at full scale 2 and level 0.5 the
  // height shrinks to 1, and lowering the centre by 0.5 keeps the foot at the same place.
  liquid->SetLocalPosition(_fullPosition - Vector3(0.0f, _fullScale.y * (1.0f - level) * 0.5f, 0.0f));
}
