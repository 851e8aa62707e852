#pragma once
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "sound/EffectSoundInstance.h"
#include "sound/SoundHandle.h"
#include "states/SlowMovementMovementState.h"

class Unit;

// The victims a choke holds, by index: each unit, the x it is held at and how long it has been
// choked. Shared with the routines that go on holding them after the move has ended.
struct ChokeVictims {
  std::vector<Ref<Unit>> units;
  std::vector<float> positions;
  std::vector<float> durations;
  void PopBack() {
    units.pop_back();
    positions.pop_back();
    durations.pop_back();
  }
};

// A raised hand lifts the enemies ahead one after another, holds them in the air and strangles
// them; they drop when time is up, are strangled on after an early release, or are thrown.
class ForceChokeMovementState : public SlowMovementMovementState {
  CO_OBJECT(ForceChokeMovementState, SlowMovementMovementState)
 public:
  float duration = 2.0f;
  int chokeCount = 1;
  bool humanProjectiles = false;
  float launchForce = 5.0f;
  float range = 10000.0f;
  float heightOffGround = 1.5f;
  bool useHand = false;
  Ref<CharacterMovementState> chokingMovementState;
  Ref<CharacterMovementState> projectileMovementState;
  Ref<EffectSoundBank> grabSound;
  Ref<EffectSoundBank> strangleLoop;
  float shiftZPos = 0.0f;
  bool dealDamageTwice = true;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

  void StartChoking(CharacterMovement& character, Unit* unit);
  const ChokeVictims& Victims() const { return *_victims; }
  // The throw's direction from the held directions: forward and a little up when none is held.
  static Vector3 ThrowDirection(int facing, bool left, bool right, bool up, bool down);
  const std::vector<Ref<Unit>>& PotentialCharacters() const { return _potentialCharacters; }

  // One physics step of holding every victim that still exists; without damage data the hit at
  // 0.4 s of choking is not dealt.
  static void LevitateGrabbedCharacters(CharacterMovement& character, ChokeVictims& victims, float heightOffGround,
                                        DamageData* damageData, float forceM);
  static void DealChokingDamage(CharacterMovement& character, DamageData* damageData, Unit* unit);
  // Both resume every physics step on the persistent host and end early, dropping the victims, when
  // the choker is destroyed.
  static Routine ContinueStranglingRoutine(Ref<CharacterMovement> character, std::shared_ptr<ChokeVictims> victims,
                                           float duration, float heightOffGround, Ref<DamageData> damageData,
                                           SoundHandle<EffectSoundInstance> strangleLoopInstance);
  static Routine LaunchGrabbedCharacters(Ref<CharacterMovement> character, std::shared_ptr<ChokeVictims> victims,
                                         Ref<CharacterMovementState> launchState, Vector3 direction,
                                         float heightOffGround, float launchForce, Ref<DamageData> damageData,
                                         SoundHandle<EffectSoundInstance> strangleLoop);

 private:
  std::shared_ptr<ChokeVictims> _victims = std::make_shared<ChokeVictims>();
  std::vector<Ref<Unit>> _potentialCharacters;
  float _grabCounter = 0.0f;
  bool _hasLaunchedGrabbedCharacters = false;
  SoundHandle<EffectSoundInstance> _strangleLoopInstance;
};
