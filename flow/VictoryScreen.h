#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

class AppearAfterTime;
class AudioClip;
class GameObject;
class OfficeArchitype;
class Text;
class Transform;

// The end of a career won: time slows, the camera rises ten units on real time while the victory
// music starts, then the end choices show (the secret archetype's own set when it started the scene).
// After a custom game the company's victory message crawls up before its buttons; any key held
// makes it eight times as fast and brings the buttons at once.
class VictoryScreen : public SingletonBehaviour<VictoryScreen> {
  CO_OBJECT(VictoryScreen, SingletonBehaviour<VictoryScreen>)
 public:
  static constexpr float kRise = 10.0f;
  static constexpr float kKeyHeldCrawlFactor = 8.0f;

  void StartVictory();
  bool HasWon() const { return _hasWon; }
  bool IsGameWon() const { return _hasWon; }
  bool IsGorvaldRun() const { return _isGorvaldRun; }
  bool HasShownCustomGameButtons() const { return _hasShownCustomGameButtons; }

  // The choice buttons' actions.
  void EndGame();
  void GoToGym();
  void RestructureCompany();
  void RaiseWage();

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  friend struct VictoryScreenAccess;
  Routine VictoryRoutine();
  // One frame of the rise toward yTarget, on real time.
  void StepCamera(float yTarget);
  float CameraY() const;
  void EnableCustomGameButtons();
  // The run's record is kept and the trophies given, before any of the end choices leaves.
  void SaveCareer();

  Ref<AudioClip> _victoryMusic, _victoryMusicLow;
  SceneReference _sceneUnlock;
  SceneReference _sceneNewCareer;
  SceneReference _sceneGym;
  SceneReference _sceneEditCustomGame;
  Ref<Transform> _cameraTransform;
  Ref<GameObject> _firstChoice;
  Ref<GameObject> _gorvaldChoice;
  bool _hasWon = false;
  bool _isGorvaldRun = false;
  Ref<OfficeArchitype> _gorvaldArchitype;
  Ref<GameObject> _customGameScreen;
  Ref<Text> _customGameText;
  float _customGameTextViewportSize = 500.0f;
  float _crawlInitialDelay = 3.0f;
  float _crawlSpeed = 30.0f;
  std::vector<Ref<AppearAfterTime>> _customGameAppearingChoiceButtons;
  bool _hasShownCustomGameButtons = false;
};
