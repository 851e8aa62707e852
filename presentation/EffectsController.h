#pragma once
#include <vector>

#include "character/FactionType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

class AttackIndicator;
class CharacterMovement;
class EffectSoundBank;
class Explosion;
class GameObject;
class ParticleSystem;
class Transform;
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
  // Crowd moves: the sleeping letters, the yawn's sleep-line body and the floor-wide ring.
  Ref<ParticleSystem> sleepZs;
  Ref<GameObject> sleepLine;
  Ref<GameObject> mindAttackRing;
  // The teleport's smell cloud and its small ring.
  Ref<ParticleSystem> stinkLines;
  Ref<GameObject> smallWhiteRing;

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
  // Crowd moves.
  static void CreateSleepZ(Vector3 position);
  static void MakeSleepLine(Vector3 position, Vector3 velocity);
  static void MakeMindAttackRing(Vector3 position, int floor);
  // `count` lines (a real bound: 2.5 makes three) from a planar ring of `radius` round the position,
  // drifting along `direction`.
  static void MakeStinkLines(Vector3 position, Vector3 direction, float count, float radius);
  static void CreateSmallWhiteRing(Vector3 position);

  // Stamps, quakes and attack indicators.
  static void EarthQuakeEffects(Unit* causingUnit);
  static void StampEffects(Unit* causingUnit, Vector3 pos, float xRange);
  // Dust puffs running outward from pos along its floor, and dust bits thrown up.
  static void MakeEarthquakeEffects(Vector3 pos, float xRange);
  // A copy of the indicator template under the character; the caller sets it up.
  static AttackIndicator* GetAttackIndicator(CharacterMovement* character);
  // The special moves' effects: faction sparks, barf, the shock-wave line, fart clouds and their
  // projectiles.
  Ref<ParticleSystem> heroSparks, enemySparks, neutralSparks;
  Ref<ParticleSystem> barfParticles;
  Ref<GameObject> fartCloud;
  Ref<GameObject> pooProjectile;
  Ref<GameObject> shockWaveLine;
  // A burst of the faction's sparks in batches of six, trailing `followTransform`.
  static void MakeSparks(Transform* followTransform, Vector3 worldOffset, Vector3 velocity, int sparkCount, float sizeM,
                         FactionType faction);
  static void MakeBarfParticles(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce);
  static void MakeShockWaveLine(Vector3 pos, Vector3 velocity, float lifeM);
  static void MakeFartCloud(Vector3 position, Vector3 velocity);
  static void MakePooProjectile(CharacterMovement* character, Vector3 position, Vector3 velocity);
  // Shows nothing: the levitation's look is its lift.
  static void LevitateEffects(Unit* causingUnit);

 private:
  Routine MakeSparksRoutine(Ref<Transform> followTransform, Vector3 worldOffset, Vector3 velocity, int sparkCount,
                            float sizeM, Ref<ParticleSystem> sparks);
};
