// The effects of stamps and quakes, and the attack indicators of the contact damagers.
#include <cmath>

#include "building/Floors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/AttackIndicator.h"
#include "combat/ShockwaveDustPuff.h"
#include "engine/assets/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

void EffectsController::EarthQuakeEffects(Unit* causingUnit) {
  if (!causingUnit) return;
  const Vector3 at = causingUnit->Position();
  if (earthquakeSound) EffectSoundBankExtenstions::Play(earthquakeSound.get(), at);
  // MakeEarthquakeEffects looks up the ground again from this height, so the point is put slightly
  // above the floor, not exactly on it.
  MakeEarthquakeEffects(Vector3(at.x, Floors::GroundBelow(at.y) + 0.1f, at.z), 20.0f);
}

void EffectsController::StampEffects(Unit*, Vector3 pos, float xRange) { MakeEarthquakeEffects(pos, xRange); }

void EffectsController::MakeEarthquakeEffects(Vector3 pos, float xRange) {
  const float left = pos.x - xRange, right = pos.x + xRange;
  // A negative range shows nothing; a zero range still gives one puff at the centre.
  if (left > right) return;
  const float ground = Floors::GroundBelow(pos.y);
  if (GameObject* dust = earthquakeDust.get()) {
    for (float x = left; x <= right; x += 1.0f) {
      GameObject* copy = Instantiate(dust, Vector3(x, ground, -0.5f), Quaternion::identity, transform());
      ShockwaveDustPuff* puff = copy ? copy->GetComponent<ShockwaveDustPuff>() : nullptr;
      if (!puff) continue;
      // 1 at the centre, 0 at the ends: the outer puffs start later and slower, so the dust runs outward.
      const float t = xRange > 0.0f ? 1.0f - std::fabs(pos.x - x) / xRange : 1.0f;
      // At the centre t is 1: speed 1.0 and no delay. Halfway out it is 0.9 and 0.025, at the ends
      // 0.8 and 0.1. Subtracting 0.05 and clamping makes the inner third start at once.
      puff->speedM = 0.8f + 0.2f * t;
      puff->delay = Mathf::Clamp01(0.15f * (1.0f - t) - 0.05f);
    }
  }
  if (ParticleSystem* bits = dustBits.get()) {
    // The random step of 0.2 to 0.4 avoids an even row. A range of 20 covers 40 units, so expect
    // roughly 130 bits.
    for (float x = left; x <= right; x += 0.2f + 0.2f * Random::value()) {
      EmitParams p;
      p.position = Vector3(x, pos.y + 0.15f, -0.4f + 0.8f * Random::value());
      p.startSize = 0.06f;
      // The upward part runs from 3.3 to 15.3; the product of two random values makes high throws
      // rare.
      p.velocity = Random::insideUnitSphere() + Vector3(0.0f, 3.3f + 12.0f * Random::value() * Random::value(), 0.0f);
      bits->Emit(p, 1);
    }
  }
}

AttackIndicator* EffectsController::GetAttackIndicator(CharacterMovement* character) {
  if (!attackIndicator || !character) return nullptr;
  // Parented to the character, so the indicator moves with it. Callers must handle null.
  GameObject* copy = Instantiate(attackIndicator.get(), character->transform());
  return copy ? copy->GetComponent<AttackIndicator>() : nullptr;
}
