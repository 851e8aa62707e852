/*
 * Watches a character's health and runs a configured set of reactions when it is hurt, falls past
 * a share of its maximum or dies. Update compares the health with the lowest value handled so far
 * and calls Trigger for each condition met. Every Trigger starts its own TriggerRoutine, which
 * waits out the delay and then calls React. React works through the configured effects in a fixed
 * order, and may leave HoldMovementState running to keep a state in place.
 */
#include "combat/CharacterHealthTrigger.h"

#include "building/EnemyAI.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "building/PresentSpawner.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "combat/TalkingHead.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/SceneFadeOutWipe.h"
#include "flow/VictoryScreen.h"
#include "presentation/CameraFloorMovement.h"
#include "presentation/ColorsController.h"
#include "presentation/ColorsProfile.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(CharacterHealthTrigger, Behaviour) {}

void CharacterHealthTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_triggerWhenHurt", _triggerWhenHurt);
  v.Field("_triggerWhenHurtTwice", _triggerWhenHurtTwice);
  v.Field("_triggerWhenHurtThrice", _triggerWhenHurtThrice);
  v.Field("_triggerWhenHurtFourth", _triggerWhenHurtFourth);
  v.Field("_triggerWhenHurtFifth", _triggerWhenHurtFifth);
  v.Field("_triggerWhenHurtSixth", _triggerWhenHurtSixth);
  v.Field("_triggerWhenDead", _triggerWhenDead);
  v.Field("_triggerWhenThreeQuartersHealth", _triggerWhenThreeQuartersHealth);
  v.Field("_triggerWhenTwoThirdsHealth", _triggerWhenTwoThirdsHealth);
  v.Field("_triggerWhenHalfHealth", _triggerWhenHalfHealth);
  v.Field("_triggerWhenThirdHealth", _triggerWhenThirdHealth);
  v.Field("_triggerWhenQuarterHealth", _triggerWhenQuarterHealth);
  v.Field("_triggerWhenFifthHealth", _triggerWhenFifthHealth);
  v.Field("_triggerWhenSixthHealth", _triggerWhenSixthHealth);
  v.Field("_delay", _delay);
  v.Field("_endLevel", _endLevel);
  v.Field("_spawnPresent", _spawnPresent);
  v.Field("_playSpeech", _playSpeech);
  v.Field("_playSound", _playSound);
  v.Field("_playMovementState", _playMovementState);
  v.Field("_becomeEnemy", _becomeEnemy);
  v.Field("_timeSlow", _timeSlow);
  v.Field("_victory", _victory);
  v.Field("_newCloseRangeMoves", _newCloseRangeMoves);
  v.Field("_newLongRangeMoves", _newLongRangeMoves);
  v.Field("_newExitStunMoves", _newExitStunMoves);
  v.Field("_colorProfile", _colorProfile);
  v.Field("_cameraFollow", _cameraFollow);
  v.Field("_cameraFollowRelease", _cameraFollowRelease);
}

void CharacterHealthTrigger::SetPlayMovementState(CharacterMovementState* state) {
  _playMovementState = Ref<CharacterMovementState>(state);
}

void CharacterHealthTrigger::Start() {
  _health = Ref<Health>(GetComponent<Health>());
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  // This is the baseline for the first comparison in Update.
  if (_health) _currentHealth = _health->CurrentHealth();
  // The floor is looked up from the starting height and kept, so a present goes to that floor even
  // if the character has moved since.
  if (auto* generator = LevelGenerator::Instance(); generator && _character)
    _floor = Ref<FloorHolder>(generator->GetFloor(_character->Position().y));
}

void CharacterHealthTrigger::Update() {
  Health* health = _health.get();
  if (!health) return;
  const float now = health->CurrentHealth();
  // Health is polled, so several hits between two updates count as one. After 100 falls to 50 and
  // is healed to 80, a hit down to 60 does not count, as 60 is not below 50.
  if (_isAlive && now < _currentHealth) {
    // Tested before the count goes up, so this is the first drop; the later tests compare with the
    // count after it.
    if (_triggerWhenHurt && _hurtCount == 0) Trigger();
    _hurtCount += 1;
    if (_triggerWhenHurtTwice && _hurtCount == 2) Trigger();
    if (_triggerWhenHurtThrice && _hurtCount == 3) Trigger();
    if (_triggerWhenHurtFourth && _hurtCount == 4) Trigger();
    if (_triggerWhenHurtFifth && _hurtCount == 5) Trigger();
    if (_triggerWhenHurtSixth && _hurtCount == 6) Trigger();
    // One big drop can pass several shares: they fire in this order.
    const float share = health->NormalizedHealth();
    // The flag is a reference, so clearing it below changes the member itself, and its address
    // tells which share is being handled.
    struct Share {
      bool& flag;
      float at;
    };
    for (Share s : {Share{_triggerWhenThreeQuartersHealth, 0.75f}, Share{_triggerWhenTwoThirdsHealth, 0.666f},
                    Share{_triggerWhenHalfHealth, 0.5f}, Share{_triggerWhenThirdHealth, 0.33f},
                    Share{_triggerWhenQuarterHealth, 0.25f}, Share{_triggerWhenFifthHealth, 0.2f},
                    Share{_triggerWhenSixthHealth, 0.1667f}}) {
      // A fall from 0.8 to 0.3 fires three quarters, two thirds, half and third, while quarter
      // waits because 0.3 is above 0.25.
      if (!s.flag || share > s.at) continue;
      if (&s.flag == &_triggerWhenThirdHealth) Debug::Log("Trigger at third health ", this);
      Trigger();
      // Clearing the flag makes each share fire once; otherwise every later drop below it would
      // trigger again.
      s.flag = false;
    }
    // Healing is not remembered: only a drop below the last value seen counts.
    _currentHealth = now;
  }
  // A fatal drop has already gone through the hurt and share checks above, so it can trigger there
  // as well as here. Clearing _isAlive then ends both kinds of check.
  if (_triggerWhenDead && _isAlive && !health->IsAlive()) {
    _isAlive = false;
    Trigger();
  }
}

// Triggers do not queue: two in one frame wait out the same delay side by side and both react.
void CharacterHealthTrigger::Trigger() { StartCoroutine(TriggerRoutine()); }

Routine CharacterHealthTrigger::TriggerRoutine() {
  // Without a delay the routine goes on to React with no wait.
  if (_delay > 0.0f) co_yield WaitForSeconds{_delay};
  React();
}

void CharacterHealthTrigger::React() {
  CharacterMovement* character = _character.get();
  Unit* unit = character ? character->GetUnit() : nullptr;
  EnemyAI* ai = GetComponent<EnemyAI>();
  Rigidbody* head = character ? character->Head() : nullptr;
  // Without a head, the sound and the wipe use this object's own transform.
  Transform* headTransform = head ? head->transform() : transform();
  if (CharacterMovementState* state = _playMovementState.get(); state && character) {
    Debug::Log("Play movement state  " + state->name(), this);
    character->PlayMovementState(state, true, -1);
    // A state that takes full control is watched for a short time, so that another state replacing
    // it right away does not win. The reference is passed so the routine can notice the asset
    // going away.
    if (state->takeFullControl) StartCoroutine(HoldMovementState(_playMovementState));
  }
  if (!_playSpeech.empty() && character)
    if (TalkingHead* talker = character->GetTalkingHead()) talker->Talk(_playSpeech);
  if (_playSound) EffectSoundBankExtenstions::Play(_playSound.get(), headTransform->position());
  if (_endLevel) {
    Debug::Log("End level ", this);
    if (auto* wipe = SceneFadeOutWipe::Instance()) wipe->FadeOut(headTransform);
  }
  if (_spawnPresent) {
    Debug::Log("Spawn Present ", this);
    if (auto* presents = PresentSpawner::Instance()) presents->SpawnPresent(_floor.get(), false);
  }
  if (_becomeEnemy) {
    // The faction changes before the AI is told to look for an enemy, so that search is made from
    // the new side.
    if (unit) unit->AssignNewFaction(FactionType::Enemy, 100000.0f);
    if (CharacterColors* colours = character ? character->CharacterColors() : nullptr) colours->Flash();
    if (ai) {
      ai->LookForEnemy();
      ai->TransitionToAgressiveState();
    }
  }
  // One filled list is enough to pass both on, so the other may arrive empty.
  if (!_newCloseRangeMoves.empty() || !_newLongRangeMoves.empty()) {
    Debug::Log("Change moves ", this);
    if (ai) ai->ChangeOverridenAttacks(_newCloseRangeMoves, _newLongRangeMoves);
  }
  if (!_newExitStunMoves.empty()) {
    Debug::Log("Change exit stun moves ", this);
    if (character) character->ChangeExitStunMoves(_newExitStunMoves);
  }
  if (auto* timeManager = TimeManager::Instance(); timeManager && _timeSlow) timeManager->LerpTimeScaleTo(0.1f);
  if (_victory) {
    const UnitManager* units = UnitManager::Instance();
    // The hero's stun protection and invulnerability are set before the victory starts, so hits
    // still landing do not interrupt it.
    if (Unit* hero = units ? units->GetHero() : nullptr) {
      if (CharacterMovement* m = hero->Movement()) m->SetStunInvulnerabilityTime(10000.0f);
      if (Health* h = hero->GetHealth()) h->SetInvulnerable(10000.0f);
    }
    if (auto* victory = VictoryScreen::Instance()) victory->StartVictory();
  }
  if (auto* colors = ColorsController::Instance(); colors && _colorProfile)
    colors->StartTransition(_colorProfile.get());
  if (_cameraFollow || _cameraFollowRelease) {
    if (auto* camera = CameraFloorMovement::Instance()) {
      Rigidbody* torso = character ? character->Torso() : nullptr;
      if (_cameraFollow && torso) camera->SetForceFollowTransform(torso->transform());
      // Checked after the follow, so with both flags set the release wins. Releasing needs no
      // torso, following does.
      if (_cameraFollowRelease) camera->SetForceFollowTransform(nullptr);
    }
  }
}

// A state asset is never the running object (each play runs a fresh copy), so the running copy's
// source is what tells whether the state still runs; only a state that was replaced is replayed.
Routine CharacterHealthTrigger::HoldMovementState(Ref<CharacterMovementState> state) {
  // Lets the frame in which React played the state finish before the first check.
  co_yield WaitForEndOfFrame{};
  // The watch lasts a quarter second of game time, with one check per frame, so slow motion
  // stretches it.
  for (float time = 0.0f; time < 0.25f; time += Time::deltaTime()) {
    CharacterMovement* character = _character.get();
    // The character or the state may disappear between frames, so both are tested again after each
    // wait.
    if (!character || !state) co_return;
    if (!character->IsRunning(state)) {
      Debug::Log("Play movement state  " + state->name(), this);
      character->PlayMovementState(state.get(), true, -1);
    }
    co_yield WaitForEndOfFrame{};
  }
}
