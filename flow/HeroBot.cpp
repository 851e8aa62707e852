#include "flow/HeroBot.h"

#include <cmath>

#include "character/CharacterInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(HeroBot, Behaviour) {}
CO_RESET_STATICS(HeroBot) { _enabled = false; }

namespace {
// How far along the floor the bot looks for someone to fight.
constexpr float kSight = 40.0f;
// A walk that moved less than this in kStuckAfter seconds is stuck.
constexpr float kStuckDistance = 0.15f;
constexpr float kStuckAfter = 1.0f;
}  // namespace

Unit* HeroBot::OwnUnit() {
  if (!_unit) _unit = Ref<Unit>(GetComponent<Unit>());
  return _unit.get();
}

void HeroBot::Drive(CharacterInput& in) {
  in.left = in.right = in.up = in.down = false;
  in.primary = in.secondary = in.melee = in.jump = false;
  in.facingUp = in.facingDown = false;
  Unit* self = OwnUnit();
  if (!self || !self->IsAlive()) return;
  auto* units = UnitManager::Instance();
  Unit* enemy = units ? units->FindNearestEnemyUnit(self, kSight) : nullptr;
  if (enemy && enemy->Floor() == self->Floor()) {
    const float dx = enemy->X() - self->X();
    if (std::fabs(dx) > kReach) {
      Walk(in, dx);
    } else {
      Attack(in);
    }
    ConsiderUnsticking(in, std::fabs(dx) > kReach);
    return;
  }
  ConsiderUnsticking(in, false);
}

void HeroBot::Walk(CharacterInput& in, float dx) {
  in.right = dx > 0.0f;
  in.left = dx < 0.0f;
}

// A press lasts one frame and the next frame lets go, so every press is an edge; now and then the
// melee key instead of the primary, as a player mixes them.
void HeroBot::Attack(CharacterInput& in) {
  _attackFrame++;
  if (_attackFrame % 2 == 0) return;
  if (Random::Range(0, 4) == 0) {
    in.melee = true;
  } else {
    in.primary = true;
  }
}

void HeroBot::ConsiderUnsticking(CharacterInput& in, bool walking) {
  Unit* self = OwnUnit();
  if (!walking) {
    _stuckTime = 0.0f;
    _lastX = self->X();
    return;
  }
  if (std::fabs(self->X() - _lastX) > kStuckDistance) {
    _stuckTime = 0.0f;
    _lastX = self->X();
    return;
  }
  _stuckTime += Time::deltaTime();
  if (_stuckTime > kStuckAfter) {
    in.jump = true;
    _stuckTime = 0.0f;
  }
}
