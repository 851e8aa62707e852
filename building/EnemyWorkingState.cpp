/*
 * Plays a worker at its desk and decides when it leaves. Update runs two clocks, one that deals
 * out keystroke lengths and one that paces the checks for someone near; GetInput turns the
 * remaining lengths into held left and right input. A successful check does not change state at
 * once but starts a short delay, and Update hands over when that runs out.
 */
#include "building/EnemyWorkingState.h"

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace {
// How near the hero must come on the worker's floor before it is noticed.
constexpr float kNoticeDistance = 8.0f;
}  // namespace

void EnemyWorkingState::Start(EnemyAI&) { timer = 0.0f; }

bool EnemyWorkingState::Notices(EnemyAI& ai) const {
  const Unit* own = ai.OwnUnit();
  if (!own) return false;
  const Unit* target = ai.TargetUnit();
  if (target && target->Floor() == own->Floor() && (target->Position() - own->Position()).magnitude() < kNoticeDistance)
    return true;
  // A neutral worker also reacts to the hero, who need not be its target.
  if (own->Faction() != FactionType::Neutral) return false;
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  return hero && hero->Floor() == own->Floor() &&
         (units->GetHeroCenter() - own->Position()).magnitude() < kNoticeDistance;
}

void EnemyWorkingState::Update(EnemyAI& ai) {
  const float dt = Time::deltaTime();
  const CharacterMovement* m = ai.Movement();
  const bool busy = m && m->IsBusyWorking();
  _workingCounter += dt;
  if (_workingCounter > 1.0f && _transitionDelay <= 0.0f) {
    _workCount += 1;
    const float u = Random::value();
    const float v = Random::value();
    // At work speed 1 this puts 0.1 to 0.7 seconds between strokes; what the counter holds beyond
    // that is carried over.
    _workingCounter -= (0.1f + u * v * 0.6f) / ai.WorkSpeedM();
    const float press = 0.06f + Random::value() * 0.25f;
    (_workCount % 2 != 0 ? _rightPressTime : _leftPressTime) = press;
    if (!busy) {
      // Not at the keyboard: short strokes and a long breath between them.
      _leftPressTime *= 0.25f;
      _rightPressTime *= 0.25f;
      // Adds 4 to 5 seconds at work speed 1, driving the counter below zero.
      _workingCounter -= (Random::value() + 4.0f) / ai.WorkSpeedM();
    }
  }
  timer += dt;
  if (_transitionDelay > 0.0f) {
    _transitionDelay -= dt;
    if (_transitionDelay <= 0.0f) {
      const Unit* own = ai.OwnUnit();
      if (own && own->Faction() != FactionType::Neutral) ai.TransitionToAgressiveState();
      else ai.TransitionToIdleState();
      ai.LookForEnemy();
      // Nothing below may run once another state has been asked for.
      return;
    }
  }
  if (timer >= 1.0f && ai.WillGetUpFromWorking()) {
    if (Notices(ai)) {
      if (busy) {
        _primaryOneFrame = true;
        _transitionDelay = 0.4f;
      } else {
        _transitionDelay = 0.1f;
      }
      // Puts the next check about 2 seconds off, well past the 0.1 or 0.4 second delay.
      timer -= 2.0f;
    } else {
      timer -= Random::value() + 0.1f;
    }
  }
}

void EnemyWorkingState::GetInput(EnemyAI&, bool&, bool&, bool& left, bool& right, bool& primary, bool&, bool&, bool&,
                                 bool&) {
  const float dt = Time::deltaTime();
  if (_primaryOneFrame) {
    _primaryOneFrame = false;
    primary = true;
  }
  if (_leftPressTime > 0.0f) {
    _leftPressTime -= dt;
    left = true;
  }
  if (_rightPressTime > 0.0f) {
    _rightPressTime -= dt;
    right = true;
  }
}
