#pragma once
#include <vector>

#include "character/FactionType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class AttackIndicator;
class CharacterMovement;
class EffectSoundBank;
class Explosion;
class GameObject;
class ParticleSystem;
class Unit;

// The scene's effects: damage numbers, blood, sparks. Each call does nothing when the scene has no
// effects object or the effect's emitter is not authored.
class EffectsController : public SingletonBehaviour<EffectsController> {
  CO_OBJECT(EffectsController, SingletonBehaviour<EffectsController>)
 public:
  bool showDamageNumbers = true;
  Ref<GameObject> damageNumberPrefab;
  // Blood by faction: neutral, enemy, hero.
  Ref<ParticleSystem> neutralBlood, enemyBlood, heroBlood;
  Ref<ParticleSystem> whiteSparks;
  Ref<ParticleSystem> yellowSparks;
  Ref<ParticleSystem> fireSparks;
  // The number colour of each player's hits (stands in for the hero look's own colour).
  std::vector<Color> heroDamageNumberColors;
  // Stamps, quakes and attack indicators.
  Ref<GameObject> earthquakeDust;
  Ref<ParticleSystem> dustBits;
  Ref<EffectSoundBank> earthquakeSound;
  Ref<GameObject> attackIndicator;

  void Fields(FieldVisitor& v) override;

  static void MakeDamageNumber(int number, Vector3 position, Color colour);
  static void MakeBlood(Vector3 point, Vector3 velocity, int count, FactionType faction);
  static void MakeWhiteparks(Vector3 position, float radius, Vector3 velocity, float explosionsSpeed, int sparkCount,
                             float sizeM);
  static void MakeYellowSparks(Vector3 position, Vector3 velocity, float explosionsSpeed, int sparkCount, float sizeM);
  static void MakeFireSparkParticles(int count, Vector3 position, Vector3 velocity, float spread);
  static void ShieldDeflectEffects(Vector3 point);
  // A copy of the explosion template at `position`, set off for `character`. It needs no effects
  // object: a blast is gameplay, not decoration.
  static Explosion* SpawnExplosion(GameObject* explosionTemplate, Vector3 position, CharacterMovement* character);
  static Color HeroNumberColor(int playerNumber);

  // Stamps, quakes and attack indicators.
  static void EarthQuakeEffects(Unit* causingUnit);
  static void StampEffects(Unit* causingUnit, Vector3 pos, float xRange);
  // Dust puffs running outward from pos along its floor, and dust bits thrown up.
  static void MakeEarthquakeEffects(Vector3 pos, float xRange);
  // A copy of the indicator template under the character; the caller sets it up.
  static AttackIndicator* GetAttackIndicator(CharacterMovement* character);
};
