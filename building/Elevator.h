#pragma once
#include <memory>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class CharacterMovement;
class DelayedSpawnEnemies;
class EffectSoundBank;
class FloorHolder;
class GameObject;
class Light;
class Material;
class Renderer;
class Transform;

// A floor's elevator: two sliding doors, the frame's glow that marks it as usable, and on a floor
// that ends a level the ride up to the next floor's elevator, which raises and saves the level. The
// highest elevator a hero has arrived in is the players' respawn point.
//
// Elevator.cpp holds the doors, the glow and the first frame; ElevatorRide.cpp the ride, the
// start-of-run arrival and the return of a lost player.
class Elevator : public Behaviour {
  CO_OBJECT(Elevator, Behaviour)
 public:
  static constexpr float kEnemyCheckDelay = 1.2f;

  void Fields(FieldVisitor& v) override;

  // Properties.
  FloorHolder* GetFloorHolder() const { return _floorHolder.get(); }
  bool IsLevelExit() const { return _isLevelExit; }
  DelayedSpawnEnemies* DelayedEnemies() const { return _delayedEnemies.get(); }
  bool IsClosing() const { return _closingDoors && !_openingDoors && _doorCloseDelay <= 0.0f; }
  // Fully closed: the doors are shut and nothing is about to move them.
  bool IsClosed() const {
    return _doorsAreActuallyClosed && !_closingDoors && !_openingDoors && _doorCloseDelay <= 0.0f;
  }
  float VisibleCheckOffset() const { return static_cast<float>(_floorCheckOffset) * 4.0f; }
  // Open for the players: the enter volume is switched on.
  bool IsEnterable() const;
  // The elevator a ride from this one delivers to; none below the top of a level.
  Elevator* FloorUpElevator() const { return _otherElevator.get(); }
  // A ride is under way on this elevator.
  bool IsRiding() const { return _currentRoutine.IsRunning(); }
  Transform* Door(int i) const;

  // The highest elevator a hero has arrived in; none before the first arrival of a scene (a
  // destroyed elevator counts as none).
  static Elevator* HighestElevator() { return _highestElevatorReached.get(); }
  static bool HasUsedAnElevator() { return static_cast<bool>(_highestElevatorReached); }
  // The highest elevator's floor number; -1000 when there is none.
  static int HighestFloor();
  static void SetHighestElevator(Elevator* elevator) { _highestElevatorReached = Ref<Elevator>(elevator); }
  static void ResetStatics();

  // Opening for the players (glowing, enterable), and the level exit.
  void OpenGlowingElevator();
  void OpenLevelEndElevator(const SceneReference& nextScene);
  void OpenElevatorUp() { OpenGlowingElevator(); }
  void OpenElevatorUp(Elevator* otherElevator);
  void SetFloorUpElevator(Elevator* otherElevator) { _otherElevator = Ref<Elevator>(otherElevator); }
  void AssignFloorHolder(FloorHolder* holder);
  // Spawners at work keep the all-enemies-dead exit from opening for a moment.
  void DelayElevator() { _delayBeforeCheckingEnemies = kEnemyCheckDelay; }

  // The door machine (game time). A door moves in 0.5 s.
  void HoldDoorsOpen(bool isPlayer);
  // Open, stay open `duration` seconds, close. `playerOpen` changes nothing.
  void OpenDoorsForDuration(float duration, bool playerOpen);
  void CloseDoors(float delay);
  void CloseDoorsImmediate();
  void ResetMaterials();
  void SetInteriorGlow(bool on);

  // The ride: riders are carried to the elevator above, or a level exit loads its next scene. A
  // request while a ride is under way is refused (it would raise the level twice).
  void TriggerElevatorTranstion(const std::vector<Ref<CharacterMovement>>& characters, float delay);
  Routine ElevatorTransitionRoutine(std::vector<Ref<CharacterMovement>> characters, float delay);
  // The first hero steps out of this elevator at the start of a run.
  Routine ElevatorTransitionRoutineStartGame(float delay);
  // A lost player comes back out of the highest elevator.
  static void TeleportToHighestElevator(CharacterMovement* character);
  static Routine HelpCharacterExitElevator(Ref<CharacterMovement> character);

  void Start() override;
  void Update() override;

 private:
  friend class ElevatorTestAccess;

  void PlayOpenSound() const;
  void PlayCloseSound() const;
  void SetDoorOffset(float offset);
  void SetEnterTriggerActive(bool on) const;
  void SetMaterial(const std::vector<Ref<Renderer>>& renderers, const std::shared_ptr<Material>& material) const;
  // A rider leaves the elevator onto the floor and takes control again.
  static void StepOut(CharacterMovement* character);
  // Riders brought in by a ride or arrival switch on and tag what the elevator names.
  void AfterUse() const;
  // This elevator becomes the highest one when none is known or it lies strictly higher.
  void ConsiderBecomingHighest();
  // An elevator set to become the exit once no enemy is left checks the count each frame.
  void CheckForAllEnemiesDead();
  void BecomeLevelExit();

  Ref<FloorHolder> _floorHolder;
  bool _isLevelExit = false;
  bool _becomeExitWhenAllEnemiesDead = false;
  bool _becomeOpenWhenStartGame = false;
  float _delayBeforeCheckingEnemies = 0.0f;
  Ref<DelayedSpawnEnemies> _delayedEnemies;
  // Door 0 slides toward -x, door 1 toward +x, in local coordinates.
  std::vector<Ref<Transform>> doors;
  std::vector<Vector2> doorOriginalPos;
  int _floorCheckOffset = 0;
  RoutineHandle _currentRoutine;
  Ref<GameObject> _enterElevatorTrigger;
  SceneReference _nextScene;
  Ref<Elevator> _otherElevator;
  bool _closingDoors = false;
  bool _openingDoors = false;
  float _doorCounter = 0.0f;
  float _doorCloseDelay = 0.0f;
  bool _doorsAreActuallyClosed = true;
  std::shared_ptr<Material> normalMaterial;
  std::shared_ptr<Material> _materialStrongGlow;
  std::vector<Ref<Renderer>> _rendererStrongGlow;
  std::shared_ptr<Material> _materialMildGlow;
  std::vector<Ref<Renderer>> _rendererMildGlow;
  std::vector<Ref<GameObject>> _activateAfterUse;
  std::vector<Ref<GameObject>> _setTagToIgnoreAfterUse;
  Ref<Light> _openGlow;
  Ref<EffectSoundBank> _openDoorSound;
  Ref<EffectSoundBank> _closeDoorSound;
  bool _becomeHighestElevator = false;
  bool _isSlowElevatorForIntro = false;
  std::vector<Ref<Renderer>> _interiorWalls;
  std::shared_ptr<Material> _glowMaterial;
  std::shared_ptr<Material> _noGlowMaterial;

  static inline Ref<Elevator> _highestElevatorReached;
};
