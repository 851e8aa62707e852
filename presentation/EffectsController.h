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
class DamageNumber;
class EffectSoundBank;
class Explosion;
class GameObject;
class ParticleSystem;
class Transform;
class Unit;

// The scene's effects: damage numbers, blood, sparks. Reached through `Instance()`, so nothing shows
// when the scene has no effects object; a call also does nothing when its emitter is not authored.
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
  // Breaking props: wood, plaster and glass chips.
  Ref<ParticleSystem> woodChips, whiteChips, glassChips;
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
  // The graphics panel's motion-blur choice, applied to the scene's volumes as the scene starts.
  void Start() override;

  // A new number shows where the hit landed; the numbers still up around it move up to make room,
  // so hits on one spot read as a column instead of one smear.
  void MakeDamageNumber(int number, Vector3 position, Color colour);
  void MakeBlood(Vector3 point, Vector3 velocity, int count, FactionType faction);
  void MakeWhiteparks(Vector3 position, float radius, Vector3 velocity, float explosionsSpeed, int sparkCount,
                      float sizeM);
  void MakeYellowSparks(Vector3 position, Vector3 velocity, float explosionsSpeed, int sparkCount, float sizeM);
  void MakeFireSparkParticles(int count, Vector3 position, Vector3 velocity, float spread);
  void ShieldDeflectEffects(Vector3 point);
  void MakeWoodChips(Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce);
  void MakeWhiteChips(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce);
  void MakeGlassChips(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce);
  // A copy of the explosion template at `position`, set off for `character`. Static: it needs no
  // effects object, since a blast is gameplay, not decoration.
  static Explosion* SpawnExplosion(GameObject* explosionTemplate, Vector3 position, CharacterMovement* character);
  Color HeroNumberColor(int playerNumber) const;
  // Crowd moves.
  void CreateSleepZ(Vector3 position);
  void MakeSleepLine(Vector3 position, Vector3 velocity);
  void MakeMindAttackRing(Vector3 position, int floor);
  // `count` lines (a real bound: 2.5 makes three) from a planar ring of `radius` round the position,
  // drifting along `direction`.
  void MakeStinkLines(Vector3 position, Vector3 direction, float count, float radius);
  void CreateSmallWhiteRing(Vector3 position);
  // The drunken outburst: a ring facing the camera, a thrown bottle, and a push that knocks over
  // the other side on the floor (static: the push is gameplay and needs no effects object).
  Ref<GameObject> whiteRing;
  Ref<GameObject> emptyBottle;
  Ref<EffectSoundBank> shieldSound;
  void CreateWhiteRing(Vector3 position);
  void CreateEmptyBottle(Vector3 position, Vector3 velocity);
  static void ApplyExplosionForce(Vector3 pos, float range, float force, Unit* suckingUnit, FactionType factionSucking,
                                  int floor);

  // Stamps, quakes and attack indicators.
  void EarthQuakeEffects(Unit* causingUnit);
  void StampEffects(Unit* causingUnit, Vector3 pos, float xRange);
  // Dust puffs running outward from pos along its floor, and dust bits thrown up.
  void MakeEarthquakeEffects(Vector3 pos, float xRange);
  // A copy of the indicator template under the character; the caller sets it up.
  AttackIndicator* GetAttackIndicator(CharacterMovement* character);
  // The special moves' effects: faction sparks, barf, the shock-wave line, fart clouds and their
  // projectiles.
  Ref<ParticleSystem> heroSparks, enemySparks, neutralSparks;
  Ref<ParticleSystem> barfParticles;
  Ref<GameObject> fartCloud;
  Ref<GameObject> pooProjectile;
  Ref<GameObject> shockWaveLine;
  // A burst of the faction's sparks in batches of six, trailing `followTransform`.
  void MakeSparks(Transform* followTransform, Vector3 worldOffset, Vector3 velocity, int sparkCount, float sizeM,
                  FactionType faction);
  void MakeBarfParticles(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce);
  void MakeShockWaveLine(Vector3 pos, Vector3 velocity, float lifeM);
  void MakeFartCloud(Vector3 position, Vector3 velocity);
  void MakePooProjectile(CharacterMovement* character, Vector3 position, Vector3 velocity);
  // Shows nothing: the levitation's look is its lift.
  void LevitateEffects(Unit* causingUnit);

 private:
  // The numbers shown so far that may still be up (a gone one reads as absent).
  std::vector<Ref<DamageNumber>> _numbers;
  void MakeRoomForNumber(Vector3 position);
  Routine MakeSparksRoutine(Ref<Transform> followTransform, Vector3 worldOffset, Vector3 velocity, int sparkCount,
                            float sizeM, Ref<ParticleSystem> sparks);
};
