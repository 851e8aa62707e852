/*
 * Fills a grid with zombies at a steady rate, then wakes them at another rate once the highest
 * hero reaches the required floor. Update first finishes the zombie spawned in an earlier frame,
 * then checks for the hero, then either spawns or wakes. The step to waking is one way and also
 * stops any spawning still to come. SpawnZombie appends to _zombies and WakeUpLast takes from its
 * end.
 */
#include "building/ZombiePile.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "mathlib/QuaternionExtensions.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(ZombiePile, Behaviour) {}

void ZombiePile::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_xRange", _xRange);
  v.Field("_xInterval", _xInterval);
  v.Field("_spawnRate", _spawnRate);
  v.Field("_rows", _rows);
  v.Field("_wakeUpDelay", _wakeUpDelay);
  v.Field("_spawnTarget", _spawnTarget);
  v.Field("_zombiePrefabs", _zombiePrefabs);
  v.Field("_zombieState", _zombieState);
  v.Field("_getUpState", _getUpState);
  v.Field("_getUpSound", _getUpSound);
  v.Field("_checkFloorOffset", _checkFloorOffset);
}

void ZombiePile::SwitchAI(CharacterMovement* zombie, bool on) {
  if (EnemyAI* ai = zombie ? zombie->GetComponent<EnemyAI>() : nullptr) ai->SetEnabled(on);
}

void ZombiePile::Start() {
  // A full counter makes the first zombie appear in the first Update in which time has passed.
  _counter = _spawnRate;
  // Floors are 4 units high, and the 0.3 lets a pile slightly below a floor line count for that
  // floor: y = 7.8 gives 8.1 * 0.25 = 2.025, so floor 2.
  _floorNumber = static_cast<int>(std::floor((transform()->position().y + 0.3f) * 0.25f));
  if (Transform* dummy = _spawnTarget.get()) _startRotation = dummy->rotation();
}

void ZombiePile::Update() {
  // The lying state is applied in the Update after the spawn, and the AI is switched off once more
  // along with it. Clearing the reference below limits this to one time per zombie.
  if (CharacterMovement* fresh = _justSpawned.get()) {
    if (CharacterMovementState* lying = _zombieState.get()) fresh->PlayMovementState(lying, true);
    SwitchAI(fresh, false);
  }
  _justSpawned = Ref<CharacterMovement>();
  const float dt = Time::deltaTime();
  if (!_wakingZombiesUp) {
    auto* units = UnitManager::Instance();
    const Unit* highest = units ? units->GetHighestHero() : nullptr;
    if (highest && highest->Floor() >= _floorNumber + _checkFloorOffset) {
      Debug::Log("Start waking zombies up ");
      _wakingZombiesUp = true;
      // The counter changes its meaning here. With a delay of 0.4 it starts between 0.3 and 0.7,
      // so the first zombie gets up within about 0.1 s, or in this same Update.
      _counter = 0.3f + Random::value() * _wakeUpDelay;
    }
  }
  if (!_wakingZombiesUp) {
    if (_finishedSpawning) return;
    _counter += dt;
    if (_counter > _spawnRate) {
      Debug::Log("Try spawn zombie");
      _counter -= _spawnRate;
      SpawnZombie();
      if (_spawnRowCount >= _rows) _finishedSpawning = true;
    }
    return;
  }
  if (_zombies.empty()) return;
  _counter += dt;
  if (_counter >= _wakeUpDelay) {
    _counter -= _wakeUpDelay;
    WakeUpLast();
  }
}

void ZombiePile::WakeUpLast() {
  // Copied before the pop, which destroys the entry. If the zombie is already gone, its turn
  // passes with nobody getting up.
  Ref<CharacterMovement> last = _zombies.back();
  _zombies.pop_back();
  CharacterMovement* zombie = last.get();
  if (!zombie) return;
  EffectSoundBankExtenstions::Play(_getUpSound.get(), zombie->Position());
  if (CharacterMovementState* up = _getUpState.get()) zombie->PlayMovementState(up, true);
  SwitchAI(zombie, true);
}

void ZombiePile::SpawnZombie() {
  const Vector3 pile = transform()->position();
  Transform* dummy = _spawnTarget.get();
  // With range 2 and interval 0.5 a row runs from -2 to +2 around the pile, which makes nine
  // zombies, and the next row lies 0.3 higher.
  const float x = pile.x - _xRange + _xInterval * static_cast<float>(_spawnXCount);
  const float y = pile.y + 0.8f + 0.3f * static_cast<float>(_spawnRowCount);
  const Vector3 at(x, y, dummy ? dummy->position().z : pile.z);
  if (dummy) dummy->SetPosition(at);
  GameObject* original =
      _zombiePrefabs.empty() ? nullptr : _zombiePrefabs[static_cast<size_t>(_spawnCount) % _zombiePrefabs.size()].get();
  GameObject* copy = original ? Instantiate(original, at, Quaternion::identity, transform()) : nullptr;
  if (CharacterMovement* zombie = copy ? copy->GetComponent<CharacterMovement>() : nullptr) {
    _justSpawned = Ref<CharacterMovement>(zombie);
    SwitchAI(zombie, false);
    if (dummy) dummy->SetRotation(_startRotation);
    const Quaternion facing = dummy ? dummy->rotation() : Quaternion::identity;
    // Turns each zombie by up to 40 degrees either way from the same start rotation, so the turns
    // do not add up.
    const Quaternion turned =
        QuaternionExtensions::AddRotation(facing, Quaternion::Euler(0.0f, Random::value() * 80.0f - 40.0f, 0.0f));
    if (CharacterPhysics* physics = zombie->GetCharacterPhysics()) physics->TeleportToPosition(turned, at, true);
    _zombies.emplace_back(zombie);
    char where[96];
    std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    Debug::Log(std::string("  spawn zombie at ") + where);
  }
  // The zombie at or past the right edge closes the row; Update compares the row count with _rows
  // after each spawn.
  if (x >= pile.x + _xRange) {
    _spawnXCount = 0;
    _spawnRowCount++;
  } else {
    _spawnXCount++;
  }
  _spawnCount++;
}
