#include "progression/PassiveManager.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "flow/PlayerManager.h"
#include "progression/PassiveCards.h"

CO_REGISTER(PassiveManager, SingletonBehaviour<PassiveManager>) {}

void PassiveManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_luckyBulletPrefab", _luckyBulletPrefab);
}

void PassiveManager::ConsiderSpawningLuckyBullet(Vector3 position, int p) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return;
  int cards = 0;
  for (const Ref<PassiveCards>& card : it->second)
    if (card && card->luckyBullet) cards++;
  const float chance = 0.2f * static_cast<float>(cards);
  if (!(chance > Random::value()) || !_luckyBulletPrefab) return;
  GameObject* pickup = Instantiate(_luckyBulletPrefab.get(), position, Quaternion::identity);
  Vector3 throwDirection = Random::onUnitSphere();
  throwDirection.z = 0.0f;
  throwDirection.y *= 0.6f;
  if (Rigidbody* body = pickup->GetComponent<Rigidbody>()) {
    body->SetVelocity(throwDirection + Vector3::up * 3.0f);
    body->SetAngularVelocity(Random::onUnitSphere() * 10.0f);
  }
  pickup->transform()->Rotate(Vector3(0, 0, Random::Range(0.0f, 360.0f)));
}

bool PassiveManager::Any(int p, bool PassiveCards::*flag) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return false;
  for (const Ref<PassiveCards>& card : it->second)
    if (card && (*card).*flag) return true;
  return false;
}

bool PassiveManager::AreOdoursToxic(int p) const { return Any(p, &PassiveCards::toxicOdours); }
bool PassiveManager::HasBigHead(int p) const { return Any(p, &PassiveCards::bigHead); }
bool PassiveManager::DoesHeroSmellBad(int p) const { return Any(p, &PassiveCards::bodyOdour); }
bool PassiveManager::HasNinjaRun(int p) const { return Any(p, &PassiveCards::ninjaRun); }
bool PassiveManager::HasLoudMouth(int p) const { return Any(p, &PassiveCards::loudMouth); }
bool PassiveManager::IgnoreDamageWhenIdle(int p) const { return Any(p, &PassiveCards::ignoreAllDamageWhenIdle); }
bool PassiveManager::IsRockHard(int p) const { return Any(p, &PassiveCards::rockHard); }
bool PassiveManager::IsPacifist(int p) const { return Any(p, &PassiveCards::pacifist); }

bool PassiveManager::ReduceDamage(int p) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return false;
  for (const Ref<PassiveCards>& card : it->second)
    if (card && card->reduceDamage > 0) return true;
  return false;
}

bool PassiveManager::CanMissOneMove(int p) const { return Any(p, &PassiveCards::canMissAttackWithoutBreakingCombo); }
bool PassiveManager::HasDrunkenMaster(int p) const { return Any(p, &PassiveCards::drunkenMaster); }
bool PassiveManager::CanCorpsesFart(int p) const { return Any(p, &PassiveCards::corpsesCanFart); }

bool PassiveManager::AnyPlayer(bool PassiveCards::*flag) const {
  const PlayerManager* manager = PlayerManager::Instance();
  const int players = manager ? manager->totalPlayers : 1;
  for (int p = 0; p < players; p++)
    if (Any(p, flag)) return true;
  return false;
}

bool PassiveManager::ScreamingCorpses() const { return AnyPlayer(&PassiveCards::screamingCorpses); }
bool PassiveManager::HasBasicTraining() const { return AnyPlayer(&PassiveCards::basicTraining); }
bool PassiveManager::EnemiesAreClumsy() const { return AnyPlayer(&PassiveCards::clumsyEnemies); }
bool PassiveManager::EnemiesStickToWalls() const { return AnyPlayer(&PassiveCards::enemiesStickToWalls); }

bool PassiveManager::HasCaffeineHigh(int p) const {
  const ComboManager* combos = ComboManager::Instance();
  ComboCounter* counter = combos ? combos->Counter(p) : nullptr;
  if (!counter || counter->GetDamageMultiplier() == 1) return false;
  return Any(p, &PassiveCards::caffeineHigh);
}

bool PassiveManager::CanIgnoreDamage(int p) {
  const UnitManager* units = UnitManager::Instance();
  if (!Any(p, &PassiveCards::ignoreFirstDamageOnFloor) || !units) return false;
  const Unit* hero = units->GetHero(p);
  if (!hero) return false;
  auto it = _ignoreDamageFloor.find(p);
  if (it != _ignoreDamageFloor.end() && hero->Floor() <= it->second) return false;
  _ignoreDamageFloor[p] = hero->Floor();
  return true;
}

bool PassiveManager::HasMoreEnemies(int p) {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero(p) : nullptr;
  if (!hero || !Any(p, &PassiveCards::moreEnemies) || hero->Floor() < _highestExtraEnemyFloor + 3) return false;
  _highestExtraEnemyFloor = hero->Floor();
  return true;
}

int PassiveManager::HowMuchCreditIsTaken(int p) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return 0;
  int n = 0;
  for (const Ref<PassiveCards>& card : it->second)
    if (card && card->creditTaker) n++;
  return n;
}

int PassiveManager::ExtraDamage(DamageSourceType sourceType, int p) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return 0;
  int sum = 0;
  for (const Ref<PassiveCards>& card : it->second) {
    if (!card) continue;
    if (sourceType == DamageSourceType::Arm) sum += card->increasePunchDamage;
    if (sourceType == DamageSourceType::Leg) sum += card->increaseKickDamage;
    if (sourceType == DamageSourceType::Head) sum += card->increaseHeadDamage;
  }
  return sum;
}

float PassiveManager::Sum(int p, float PassiveCards::*value) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return 0.0f;
  float sum = 0.0f;
  for (const Ref<PassiveCards>& card : it->second)
    if (card) sum += (*card).*value;
  return sum;
}

void PassiveManager::HealHero(int p, float amount) const {
  const UnitManager* units = UnitManager::Instance();
  if (amount <= 0.0f || !units) return;
  const Unit* hero = units->GetHero(p);
  if (hero && hero->GetHealth()) hero->GetHealth()->ReceiveHealing(amount);
}

void PassiveManager::VampirePassive(int p) const { HealHero(p, Sum(p, &PassiveCards::stealHealth)); }

void PassiveManager::GroinVampirePassive(int p) const { HealHero(p, Sum(p, &PassiveCards::stealHealthGroin)); }

bool PassiveManager::HasGroinVampirePassive(int p) const { return Sum(p, &PassiveCards::stealHealthGroin) > 0.0f; }

float PassiveManager::ExtraGroinPain(int p) const { return Sum(p, &PassiveCards::groinPainTime); }
