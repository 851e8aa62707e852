#pragma once
#include <memory>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Tween.h"

class Elevator;
class GameObject;
class Image;
class Material;
class PromotionDoor;
class Routine;
class Text;
class Transform;

// The run's experience bar and the keeper of its promotion doors. Kills fill the bar; a full bar on
// a floor that allows it opens the promotion door of the hero's floor; walking into the open door
// grants a promotion, which opens the promotion menu; when the menu's choice is made the bar's
// maximum grows and the game goes on.
class Experience : public SingletonBehaviour<Experience> {
  CO_OBJECT(Experience, SingletonBehaviour<Experience>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Adds points (negative points take them back, with no lower bound), doubled by pending doubled
  // kills and by a running double-experience time; a full bar may open a door.
  void AddExperience(int points);
  // Opens the door of the first hero's floor; nothing when there is none or it is already open.
  void RevealPromotionDoor();
  void RevealPromotionDoor(PromotionDoor* promotionDoor);
  void RegisterPromotionDoor(PromotionDoor* door);
  void RegisterElevator(Elevator* elevator);
  // A hero used an open door.
  void EnterPromotionDoor(PromotionDoor* promotionDoor);
  // One promotion: with `reduceXP` (a door) the bar empties and the level label rises. Nothing
  // while the promotion menu is already open.
  void ReceivePromotion(bool reduceXP);
  // Closes the promotion menu 0.25 s of real time after its choice; start it on this object.
  Routine UnPauseUpgrade();
  // Every open door shuts, without a promotion.
  void CloseActivePromotionDoors();
  void IncreaseMaxXP();
  void DoubleExperienceFor(int numberOfDeaths) { numberOfDoubleXPDeaths += numberOfDeaths; }
  void DoubleXPUntil(float time);
  // The bar's level label becomes "LV " + i; nothing on a bar without a label.
  void SetUIXp(int i);
  // The bar's back lower (on) while a boss's health bar takes its place, or back up.
  void SetPosXpBar(bool on);
  // Opens the registered elevator nearest to the camera as the level exit to the next scene.
  void RevealLevelExit();
  // A door for a hero at `playerPos`: on the hero's floors up to the next elevator and the view,
  // not the last two chosen, not too near, not too far. None when no door is registered.
  PromotionDoor* CalculateNextPromotionDoor(Vector3 playerPos);

  const SceneReference& NextScene() const { return _nextScene; }
  bool CanActivatePromotionDoor() const { return _canActivatePromotionDoor; }
  int XPPoints() const { return xpPoints; }
  int MaxXPPoints() const { return maxXPPoints; }
  bool IsXPGainDisabled() const { return _xpGainDisabled; }
  bool IsLevelExitActive() const { return static_cast<bool>(_levelExitElevator); }
  Elevator* LevelExitElevator() const { return _levelExitElevator.get(); }
  bool AnyPromotionDoorsActive() const { return !_activePromotionDoors.empty(); }
  // The floor number of the first open door; asked only while one is open (else -1).
  int PromotionDoorFloor() const;
  const std::vector<Ref<PromotionDoor>>& ActivePromotionDoors() const { return _activePromotionDoors; }
  float LastPromotionTime() const { return _lastPromotionTime; }
  float LastPromotionDoorOpenedTime() const { return _lastPromotionDoorOpenedTime; }
  bool WasLastPromotionFromExperience() const { return _wasLastPromotionFromExperience; }
  int NumberOfDoubleXPDeaths() const { return numberOfDoubleXPDeaths; }
  float DoubleXPUntilTime() const { return doubleXPUntilTime; }
  bool HasDoubleXPModifier() const;

 private:
  friend class ExperienceAccess;

  void TweenBar(float fill);

  SceneReference _nextScene;
  bool _canActivatePromotionDoor = true;
  int xpPoints = 0;
  Ref<Transform> xpBar;
  Ref<Image> xpBarBack;
  Ref<Image> xpBarFill;
  std::shared_ptr<Material> glowMaterial;
  std::shared_ptr<Material> glowBrightMaterial;
  Color _originalXPBarBackColor = Color::white;
  // Where the layout put the bar, so it can step out of the boss bar's way and back.
  Vector2 _xpBarHome;
  Color _originalXPBarFillColor = Color::white;
  Ref<GameObject> upgradeScreen;
  int maxXPPoints = 20;
  bool _xpGainDisabled = false;
  std::vector<Ref<PromotionDoor>> _promotionDoors;
  std::vector<Ref<Elevator>> _elevators;
  Ref<Elevator> _levelExitElevator;
  std::vector<Ref<PromotionDoor>> _activePromotionDoors;
  Ref<PromotionDoor> _lastPromotionDoor;
  Ref<PromotionDoor> _previousToLastPromotionDoor;
  float _lastPromotionTime = 0.0f;
  float _lastPromotionDoorOpenedTime = 0.0f;
  bool _wasLastPromotionFromExperience = false;
  // Kills still to come whose experience is doubled.
  int numberOfDoubleXPDeaths = 0;
  // Game time before which experience is doubled.
  float doubleXPUntilTime = 0.0f;
  Ref<Text> textXp;

  TweenPtr _barTween;
};
