// Crowd moves: office politics that act on the other characters of the floor rather than on
// bodies (gossip, a yawn, mob justice, firing, pointing, a floor-wide headache), and the two
// handlers that put sleeping letters and a bonus wave into the world.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "building/EnemyAI.h"
#include "building/EnemySpawner.h"
#include "building/LevelGenerator.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/DelayedTalking.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "presentation/EffectsController.h"
#include "states/CharacterMovementState.h"

namespace {
// Both lookups accept null and return null, so handlers can chain them without testing the unit
// first.
EnemyAI* AIOf(const Unit* u) { return u ? u->GetComponent<EnemyAI>() : nullptr; }
CharacterMovement* MovementOf(const Unit* u) { return u ? u->Movement() : nullptr; }

// A state offered, not forced: when the character is busy it plays the state next.
void PlayOrQueue(Unit* u, CharacterMovementState* state) {
  CharacterMovement* m = MovementOf(u);
  if (!m || !state) return;
  // A refusal is read from the return value: false means the state did not start, so it is queued.
  // Compare Play, which drops a refused state.
  if (!m->PlayMovementState(state, false, -1)) m->QueueMovementState(state);
}

// Plays the state now or not at all. With forced set, the driver is asked to put it ahead of what
// is running.
void Play(Unit* u, CharacterMovementState* state, bool forced) {
  if (CharacterMovement* m = MovementOf(u); m && state) m->PlayMovementState(state, forced, -1);
}

// A confused unit: it forgets its target, flashes and stops for a moment.
void Confuse(Unit* u) {
  // The target goes first and the pause comes last, so the unit does not stand still with its old
  // target. The unit itself must not be null, since the colour lookup uses it directly.
  if (EnemyAI* ai = AIOf(u)) ai->ClearEnemyTarget();
  if (CharacterColors* colors = u->GetComponent<CharacterColors>()) colors->Flash();
  if (EnemyAI* ai = AIOf(u)) ai->PauseInput(0.4f);
}

// Adds one to the player's combo; without a manager or a counter for that player, nothing happens.
void IncreaseCombo(int player) {
  if (auto* combos = ComboManager::Instance())
    if (ComboCounter* c = combos->Counter(player)) c->IncreaseComboCount(1);
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  // Removes the first match only and keeps the order of the rest. A value that is not in the list
  // changes nothing.
  for (size_t i = 0; i < list.size(); i++)
    if (list[i] == value) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// The game's own lines, made once.
const std::string kOnlyOneUnit = "Only one unit";
const std::string kStunOthers = "stun other  units";
const std::string kPointTalking = "Point delayed talking";
}  // namespace

// Collects hostile colliders in an axis-aligned box and lets the unit manager turn them into
// units, seen from the caster's side. The result is empty when the caster has no unit or there is
// no manager, so callers need only look at the size.
std::vector<Unit*> SendAnimationMessages::UnitsInBox(Vector3 center, Vector3 halfExtents) const {
  const Unit* own = _movement ? _movement->GetUnit() : nullptr;
  const UnitManager* units = UnitManager::Instance();
  if (!own || !units) return {};
  const std::vector<Collider*> colliders =
      Physics::OverlapBox(center, halfExtents, Quaternion::identity, HostileMask());
  return units->GetAllEnemyUnitsInColliders(colliders, own);
}

// Gives the point the crowd boxes are built around: the head's centre of mass, moved onto the
// plane z = 0. The output is written only on success, so a caller must stop on false. A missing
// head is reported under the handler's name; a missing unit is not.
bool SendAnimationMessages::CrowdCentre(const char* handler, Vector3& centre) const {
  const CharacterMovement* m = _movement.get();
  if (!m || !m->GetUnit()) return false;
  if (!m->Head()) {
    MissingTarget(handler, "Head");
    return false;
  }
  centre = m->Head()->worldCenterOfMass();
  centre.z = 0.0f;
  return true;
}

// Turns part of the crowd in front of the caster neutral for a time and confuses the others. A
// lone unit is only confused and keeps its faction, as there is nobody else to turn against.
void SendAnimationMessages::CauseGossip(AnimationMessageData* data) {
  Vector3 c;
  if (!data || !CrowdCentre("CauseGossip", c)) return;
  const float half = data->range * 0.5f;
  // The box is shifted by half its length, so it starts at the caster and reaches the full range
  // ahead. With a range of 4 and F() at 1, its centre lies 2 to the right and it covers 0 to 4.
  std::vector<Unit*> units = UnitsInBox(c + Vector3::right * (half * F()), Vector3(half, 1.0f, 2.0f));
  Debug::LogDebug("CauseGossip  units " + std::to_string(units.size()));
  CharacterMovementState* state = data->playMovementState.get();
  if (units.size() == 1) {
    Confuse(units[0]);
    PlayOrQueue(units[0], state);
    Debug::LogDebug(kOnlyOneUnit);
    return;
  }
  if (units.size() < 2) return;
  // Bosses are never turned, but they still count in units.size() below, so they raise the number
  // of picks.
  std::vector<Unit*> candidates;
  for (Unit* u : units)
    if (!u->IsBoss()) candidates.push_back(u);
  std::vector<Unit*> gossipers;
  // A third of the crowd, rounded up, turns neutral.
  const float passes = static_cast<float>(units.size()) / 3.0f;
  // Four units give 1.33, so i = 0 and i = 1 pass and two turn; three units give exactly one.
  for (int i = 0; static_cast<float>(i) < passes; i++) {
    // With more picks than candidates, the remaining rounds run out without effect. The test also
    // keeps Random::Range off an empty list.
    if (candidates.empty()) continue;
    Unit* u = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    u->AssignNewFaction(FactionType::Neutral, data->time);
    if (EnemyAI* ai = AIOf(u)) {
      ai->ClearEnemyTarget();
      ai->PauseInput(0.4f);
    }
    PlayOrQueue(u, state);
    gossipers.push_back(u);
    // Taken out of the draw so that nobody is picked twice.
    EraseValue(candidates, u);
  }
  // Happens when the whole crowd is bosses: with no gossip, nobody is confused either.
  if (gossipers.empty()) return;
  for (Unit* u : units) {
    // Bosses that were spared the faction change are confused here with the rest. Gossipers are
    // left out because they have already lost their target and been paused.
    if (std::find(gossipers.begin(), gossipers.end(), u) != gossipers.end() || !AIOf(u)) continue;
    Confuse(u);
  }
  Debug::LogDebug(kStunOthers);
}

namespace {
bool Grounded(const Unit* u) {
  const CharacterMovement* m = MovementOf(u);
  // Being dead or having no driver also counts as not grounded, so code behind this test may use
  // the driver without a null check.
  return m && u->IsAlive() && !m->IsInAir(1.0f, 0.0f);
}
// A picked sleeper gets the special state and two seconds more of stun.
void SendToDeepSleep(Unit* u, const AnimationMessageData& data) {
  Play(u, data.specialMovementState.get(), true);
  // With a time of 3 the picked sleeper is stunned for 5.
  if (CharacterMovement* m = MovementOf(u)) m->SetStunTime(data.time + 2.0f);
}
}  // namespace

// Stuns grounded enemies on both sides of the caster. With the extra effect on, the farthest one
// and a random share of a larger crowd sleep deeper. Those picked leave the list, so the general
// pass at the end does not set their stun again.
void SendAnimationMessages::CauseSleepiness(AnimationMessageData* data) {
  Vector3 c;
  if (!data || !CrowdCentre("CauseSleepiness", c)) return;
  // Centred on the caster, unlike the gossip box: a range of 4 reaches 2 to either side.
  std::vector<Unit*> units = UnitsInBox(c, Vector3(data->range * 0.5f, 1.0f, 2.0f));
  // Drawn before the units are filtered, so the lines show even when nobody is hit. Their length
  // is range times speed: 4 and 1.5 give 6.
  if (auto* effects = EffectsController::Instance())
    effects->MakeSleepLine(c + Vector3::right * 0.25f, Vector3::right * (data->range * data->speed));
  if (auto* effects = EffectsController::Instance())
    effects->MakeSleepLine(c + Vector3::left * 0.25f, Vector3::left * (data->range * data->speed));
  // Runs from the back, so erasing an entry does not shift those still to be checked.
  for (int i = static_cast<int>(units.size()) - 1; i >= 0; i--)
    if (!Grounded(units[static_cast<size_t>(i)])) units.erase(units.begin() + i);

  const CharacterMovement* m = _movement.get();
  if (!units.empty() && data->extraSpecialEffect && data->specialMovementState && m->Torso()) {
    const float ownX = m->Torso()->worldCenterOfMass().x;
    Unit* farthest = nullptr;
    float farthestDx = 0.0f;
    for (Unit* u : units) {
      const CharacterMovement* um = MovementOf(u);
      if (!um->Torso()) continue;
      const float dx = std::fabs(um->Torso()->worldCenterOfMass().x - ownX);
      // The comparison is strict and starts from zero, so a unit at exactly the caster's x is
      // never the farthest, and farthest may stay null.
      if (dx > farthestDx) {
        farthestDx = dx;
        farthest = u;
      }
    }
    if (farthest) {
      SendToDeepSleep(farthest, *data);
      EraseValue(units, farthest);
    }
    // Counted after the farthest was removed, and fixed before the loop, so the shrinking list
    // does not change the number of picks.
    const int n = static_cast<int>(units.size());
    if (n > 3) {
      // Four left give 3 / 3.1 = 0.97 and one pick; five give 1.29 and two. The empty test guards
      // the random index.
      for (int i = 1; static_cast<float>(i - 1) < static_cast<float>(n - 1) / 3.1f && !units.empty(); i++) {
        Unit* u = units[static_cast<size_t>(Random::Range(0, static_cast<int>(units.size())))];
        SendToDeepSleep(u, *data);
        EraseValue(units, u);
      }
    }
  }
  for (Unit* u : units) {
    CharacterMovement* um = MovementOf(u);
    // The grounded test comes first because it also covers a missing driver. Units rising at a
    // speed of 1 or more are left out, even if they still count as near the ground.
    if (!Grounded(u) || !um->Torso() || um->Torso()->velocity().y >= 1.0f) continue;
    // A unit that is already stunned keeps its present state and only gets the new stun time.
    if (!um->IsStunned()) Play(u, data->playMovementState.get(), true);
    um->SetStunTime(data->time);
    if (Health* h = u->GetHealth()) h->SetVulnerable(data->time);
  }
}

// Calls in a neutral wave where one is due, then picks a victim who turns neutral and flees while
// the enemies on its floor are set on it. The wave does not depend on the data or on the number of
// enemies, so it can come even when no victim is chosen.
void SendAnimationMessages::CauseMobJustice(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  Unit* own = m ? m->GetUnit() : nullptr;
  UnitManager* manager = UnitManager::Instance();
  if (!own || !manager) return;
  const std::vector<Unit*> enemies = manager->GetAllEnemiesOnFloor(own, false);
  bool bossPresent = false, nonBoss = false;
  // The conditional picks which flag to set, so one pass shows whether there are bosses and
  // whether there is anyone else.
  for (const Unit* u : enemies) (u->IsBoss() ? bossPresent : nonBoss) = true;

  if (auto* generator = LevelGenerator::Instance()) {
    FloorHolder* floor = generator->GetFloor(m->Floor());
    if (!floor) {
      // Without a floor there is nowhere to call colleagues to; the rest of the move still runs.
      AnimationEvents::WarnOnce("CauseMobJustice: no floor holder for the character's floor; no neutral wave");
    } else if (bossPresent || _highestMobJusticeFloor < floor->FloorNumber()) {
      // Remembers the floor so that a repeat there brings no further wave unless a boss is
      // present. It is stored before the spawner and elevator are looked up, so the floor counts
      // as used even if they are missing.
      _highestMobJusticeFloor = floor->FloorNumber();
      const int number = floor->FloorNumber();
      // The number passed on is 1 up to floor 10 and 2 above it, plus 1 on odd floors: floor 7
      // gives 2, floor 12 gives 2 and floor 13 gives 3.
      if (auto* spawner = EnemySpawner::Instance(); spawner && floor->GetElevator())
        spawner->SpawnNeutralWave(floor, (number > 10 ? 2 : 1) + number % 2);
    }
  }
  // A mob needs at least one enemy besides the victim.
  if (enemies.size() < 2) return;

  Unit* target = nullptr;
  // Besides ruling bosses out as victims, this flag guarantees that the draw below can end: a list
  // of bosses alone would keep it going forever.
  if (nonBoss) {
    target = manager->GetFurthestEnemyOnFloor(own, static_cast<int>(F()));
    // A boss at the far end is refused, and the victim is drawn at random instead.
    if (target && target->IsBoss()) target = nullptr;
    // At least forty draws, then on until the draw is not a boss (there is one).
    if (!target) {
      int draws = 0;
      do {
        target = enemies[static_cast<size_t>(Random::Range(0, static_cast<int>(enemies.size())))];
        draws++;
      } while (draws < 40 || target->IsBoss());
    }
  }
  if (!target) return;
  EnemyAI* targetAI = AIOf(target);
  if (targetAI) targetAI->ClearEnemyTarget();
  // Without data the victim only loses its target; faction, flight and mob all need the time
  // stored there.
  if (!data) return;
  target->AssignNewFaction(FactionType::Neutral, data->time);
  if (targetAI) targetAI->TransitionToFleeingState();
  CharacterMovement* tm = MovementOf(target);
  // A victim at work is told to stop working and gets neither the pause nor the state.
  if (tm && tm->IsBusyWorking()) {
    if (targetAI) targetAI->TryStopWorking();
  } else {
    if (targetAI) targetAI->PauseInput(0.4f);
    Play(target, data->playMovementState.get(), false);
  }
  const int targetFloor = target->Floor();
  for (Unit* u : enemies) {
    EnemyAI* ai = AIOf(u);
    // The victim and units without an AI are left out, as are enemies on another floor than the
    // victim.
    if (u == target || !ai || u->Floor() != targetFloor) continue;
    ai->PauseInput(0.4f);
    // A boss loses interest sooner: a time of 10 holds the others for 10 but the boss for 4.
    ai->AssignNewEnemyTarget(target, u->IsBoss() ? data->time / 2.5f : data->time);
  }
}

// Deals one fire hit to one unit and has a survivor play the state. FireEmployee uses it at once
// for the closest enemy, and its routine for the later ones.
void SendAnimationMessages::FireAt(Unit* target, AnimationMessageData* data) {
  CharacterMovement* m = Character();
  DamageData* d = data ? data->damageData.get() : nullptr;
  CharacterMovement* tm = MovementOf(target);
  Health* health = target ? target->GetHealth() : nullptr;
  // Checked before anything is counted, so a call that cannot land a hit does not raise the combo.
  if (!m || !d || !tm || !health) return;
  int player = 0;
  if (d->isHeroDamage) {
    player = m->_PlayerInput() ? m->_PlayerInput()->PlayerNumber() : 0;
    // Raised before the hit is built, so the damage and force below are worked out with the new
    // count.
    IncreaseCombo(player);
  }
  // The direction is the target's own facing, not the caster's, and it serves for both direction
  // arguments of the force.
  const int facing = tm->FacingDirection();
  Damage hit(m->GetUnit(), d->GetDamage(m->DamageBonus(), player), DamageType::Fire, tm->Torso(),
             target->Position() - Vector3::up, d->GetExtraForce(facing, facing, player), m->RightHand(),
             d->explosionForce, d);
  health->TakeDamage(hit);
  // Asked after the damage, so a unit that dies from the hit is not made to play the state.
  if (health->IsAlive()) Play(target, data->playMovementState.get(), true);
  m->HasDealtDamageTo(health);
  if (m->GetUnit() && m->GetUnit()->IsHero()) IncreaseCombo(m->PlayerNumber());
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
Routine SendAnimationMessages::FireEmployeesRoutine(std::vector<Ref<Unit>> units, int count, float delay,
                                                    Ref<AnimationMessageData> data) {
  while (count > 0 && !units.empty()) {
    // The wait comes before each hit, the first included: a count of 3 at 0.11 seconds hits at
    // about 0.11, 0.22 and 0.33.
    co_yield WaitForSeconds{delay};
    const size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(units.size())));
    // One that left the scene while the routine waited is skipped.
    if (Unit* u = units[i].get()) FireAt(u, data.get());
    // Removed and counted whether or not the unit was still there, so a vanished one uses up a
    // turn and the loop is sure to end.
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    count--;
  }
}

// Hits the closest enemy in the facing direction at once, then leaves further random ones to the
// routine.
void SendAnimationMessages::FireEmployee(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  Unit* own = m ? m->GetUnit() : nullptr;
  UnitManager* manager = UnitManager::Instance();
  if (!own || !manager) return;
  const int f = static_cast<int>(F());
  Unit* target = manager->GetClosestEnemyOnFloor(own, f);
  if (!data) return;
  if (target) {
    // Damage data is needed for the first hit; without it the later ones are not started either.
    if (!data->damageData) return;
    FireAt(target, data);
  }
  // A count below 2 means the closest enemy alone.
  if (data->count < 2) return;
  std::vector<Ref<Unit>> units;
  bool targetListed = false;
  for (Unit* u : manager->GetAllEnemiesOnFloorInDirection(own, f)) {
    // The one already hit stays off the list so that it is not hit twice.
    if (u == target) targetListed = true;
    else units.emplace_back(u);
  }
  // The first hit uses up one of the count only if the target was among the listed units: a count
  // of 3 then leaves 2, otherwise 3.
  Routines::Start(FireEmployeesRoutine(std::move(units), targetListed ? data->count - 1 : data->count, 0.11f,
                                       Ref<AnimationMessageData>(data)),
                  this);
}

void SendAnimationMessages::Point(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  Unit* own = m ? m->GetUnit() : nullptr;
  UnitManager* units = UnitManager::Instance();
  if (!own || !units) return;
  for (Unit* u : units->GetAllEnemiesOnFloorInDirection(own, static_cast<int>(F()))) {
    EnemyAI* ai = AIOf(u);
    if (!ai) continue;
    // The idle state is played before the flight begins, so it does not replace whatever fleeing
    // starts.
    if (CharacterMovement* um = MovementOf(u)) um->PlayIdleState();
    if (!data) return;
    // The time is stretched at random so that the group does not stop running together. With
    // random values from 0 to 1, a time of 2 gives 2.5 to 3.4.
    ai->TransitionToFleeingState(data->time * (1.25f + Random::value() * 0.45f));
    if (!data->sound) continue;
    Debug::LogDebug(kPointTalking);
    // Each unit gets its own talker with a delay of its own, 0.25 to 0.45 for random values from 0
    // to 1, so the voices do not start as one.
    u->gameObject()->AddComponent<DelayedTalking>()->Setup(0.25f + Random::value() * 0.2f, data->sound.get(), nullptr);
  }
}

void SendAnimationMessages::CauseFloorWideHeadaches() {
  CharacterMovement* m = Character();
  Unit* own = m ? m->GetUnit() : nullptr;
  if (!own) return;
  if (auto* units = UnitManager::Instance()) units->CauseHeadachesAcrossFloor(own);
  // The head is needed only for the ring; the headaches are already dealt without it.
  if (m->Head())
    if (auto* effects = EffectsController::Instance())
      effects->MakeMindAttackRing(m->Head()->worldCenterOfMass(), own->Floor());
}

void SendAnimationMessages::CreateSleepZ() {
  const CharacterMovement* m = Character();
  // The offset is fixed in world space, so the letter appears up and to the right whichever way
  // the character faces.
  if (m && m->Head())
    if (auto* effects = EffectsController::Instance())
      effects->CreateSleepZ(m->Head()->worldCenterOfMass() + Vector3(0.12f, 0.2f, 0.0f));
}

// Finds the floor by the character's height rather than by its floor number as the mob justice
// does, then asks for a bonus wave of the data's count.
void SendAnimationMessages::SpawnEnemies(AnimationMessageData* data) {
  const CharacterMovement* m = Character();
  if (!m || !data) return;
  const LevelGenerator* generator = LevelGenerator::Instance();
  FloorHolder* floor = generator ? generator->GetFloor(m->Position().y) : nullptr;
  if (!floor) {
    // Reported once rather than on each event, since a looping clip could repeat it endlessly.
    AnimationEvents::WarnOnce("SpawnEnemies: no floor at the character's height; no enemies spawned");
    return;
  }
  if (auto* spawner = EnemySpawner::Instance()) spawner->SpawnBonusWave(floor, data->count);
}
