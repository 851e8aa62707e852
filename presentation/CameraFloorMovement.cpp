/*
 * Moves the camera rig once per frame in LateUpdate, using one of three vertical modes and an
 * optional sideways follow. Recording mode excludes everything else; otherwise gameplay or menu
 * mode sets the height first, then FollowX adjusts x, and the background is placed last from the
 * final height. FollowPoint and FloorHeight supply the followed point and floor level that the
 * recording and gameplay modes share. Movement goes through MoveTowards, so the rig approaches a
 * target without overshooting it.
 */
#include "presentation/CameraFloorMovement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"

// Moves before the shake (60) and before the visible rectangle is measured (100).
CO_REGISTER(CameraFloorMovement, SingletonBehaviour<CameraFloorMovement>) { t.SetExecutionOrder(50); }

namespace {
// How far inside the view's edge the first hero is kept while the camera leans toward the second.
constexpr float kInViewMargin = 1.5f;
}  // namespace

void CameraFloorMovement::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_speed", _speed);
  v.Field("_cameraOffset", _cameraOffset);
  v.Field("_gifMode", _gifMode);
  v.Field("_canMoveUp", _canMoveUp);
  v.Field("_canFollowHero", _canFollowHero);
  v.Field("_canFollowHeroX", _canFollowHeroX);
  v.Field("_heroXFollowM", _heroXFollowM);
  v.Field("_maxHeroX", _maxHeroX);
  v.Field("_minHeroX", _minHeroX);
  v.Field("_heroXCenterZone", _heroXCenterZone);
  v.Field("_xFollowSpeed", _xFollowSpeed);
  v.Field("_forceFollowTransform", _forceFollowTransform);
  v.Field("_background", _background);
}

void CameraFloorMovement::Start() {
  // Taken before the gameplay jump below, so the start position, the menu target and minY all keep
  // the height the scene placed the rig at.
  _startPosition = _targetPosition = transform()->position();
  minY = _startPosition.y;
  if (DataManager::SceneKind() != CurrentScence::GamePlay) return;
  Vector3 p = transform()->position();
  // Starts the rig near the level's own height instead of climbing there from the bottom: level 2
  // starts at y = 24.
  p.y = static_cast<float>(DataManager::CurrentLevel()) * 12.0f;
  transform()->SetPosition(p);
  if (Device::deviceModel().find("iPad") != std::string::npos) _cameraOffset = -4.75f;
}

void CameraFloorMovement::GoUpOneFloor() {
  if (_canMoveUp) _targetPosition.y += 4.0f;
}

// A forced transform takes priority over the heroes. On false, the outputs are not filled and the
// callers leave the camera where it is.
bool CameraFloorMovement::FollowPoint(bool highest, Vector3& point, int& floor) const {
  if (const Transform* forced = _forceFollowTransform.get()) {
    point = forced->position();
    // Floors are 4 units apart, and the 0.1 lets a point up to 0.4 below a floor count as on it: y
    // = 7.7 gives 1.925 + 0.1 = 2.025, so floor 2.
    floor = static_cast<int>(std::floor(0.1f + point.y * 0.25f));
    return true;
  }
  UnitManager* units = UnitManager::Instance();
  const Unit* hero = !units ? nullptr : highest ? units->GetHighestHero() : units->GetHero();
  if (!hero) return false;
  point = hero->Position();
  floor = hero->Floor();
  return true;
}

// Prefers the real position of the floor's holder and falls back to 4 units a floor when there is
// no building or no such floor.
float CameraFloorMovement::FloorHeight(int floor) {
  if (const LevelGenerator* building = LevelGenerator::Instance())
    if (const FloorHolder* holder = building->GetFloor(floor)) return holder->transform()->position().y;
  return static_cast<float>(floor) * 4.0f;
}

// Aims 1.5 above the floor of the followed point and takes x straight from the first hero, with no
// smoothing or centre zone.
void CameraFloorMovement::RecordingMode(float dt) {
  Vector3 follow;
  int floor = 0;
  if (!FollowPoint(false, follow, floor)) return;
  Vector3 p = transform()->position();
  const float target = FloorHeight(floor) + 1.5f;
  const float dy = follow.y - p.y;
  float speed;
  if (target < p.y) speed = _speed * (dy < -6.0f ? std::fabs(dy) - 6.0f + 2.0f : 4.0f);
  else speed = _speed * (dy > 4.0f ? dy + 3.0f : dy > 0.0f ? dy + 2.0f : 1.0f);
  p.y = Mathf::MoveTowards(p.y, target, speed * dt);
  if (const UnitManager* units = UnitManager::Instance())
    if (const Unit* hero = units->GetHero()) p.x = hero->Position().x;
  transform()->SetPosition(p);
}

void CameraFloorMovement::GameplayMode(float dt) {
  Vector3 follow;
  int floor = 0;
  if (!FollowPoint(true, follow, floor)) return;
  const CameraManager* camera = CameraManager::Instance();
  const float halfHeight = camera ? camera->HalfHeight() : 0.0f;
  // Adding half the view's height puts the bottom of the view at the floor plus _cameraOffset, so
  // -2.25 shows 2.25 units below the floor. CameraManager measures later in the frame, so this
  // half height comes from its previous measurement.
  float target = FloorHeight(floor) + halfHeight + _cameraOffset;
  // Never below the floor of the highest elevator reached.
  if (const Elevator* elevator = Elevator::HighestElevator()) {
    // Rounds the elevator down to its floor: y = 9 gives 2, which is height 8 below.
    const float e = std::floor(elevator->transform()->position().y * 0.25f);
    target = std::max(target, _cameraOffset + elevator->VisibleCheckOffset() + e * 4.0f + halfHeight);
  }
  Vector3 p = transform()->position();
  const float dy = follow.y - p.y;
  float speed;
  // The further the hero is from the camera, the faster it catches up. With _speed 1.5, a hero 9
  // below gives 1.5 * (9 - 6 + 2) = 7.5 units a second, and one 6 above gives 1.5 * 7 = 10.5.
  if (target < p.y) speed = _speed * (dy < -6.0f ? std::fabs(dy) - 6.0f + 2.0f : 2.0f);
  else speed = _speed * (dy > 4.0f ? dy + 1.0f : dy > 0.0f ? 1.0f + dy * 0.5f : 1.0f);
  p.y = Mathf::MoveTowards(p.y, target, speed * dt);
  transform()->SetPosition(p);
}

// Only ever rises, and waits while promotion doors or the level exit are active. Each step also
// puts x and z back to their starting values.
void CameraFloorMovement::MenuMode(float dt) {
  const Experience* experience = Experience::Instance();
  if (experience && (experience->AnyPromotionDoorsActive() || experience->IsLevelExitActive())) return;
  const Vector3 p = transform()->position();
  if (p.y >= _targetPosition.y) return;
  transform()->SetPosition(
      Vector3(_startPosition.x, Mathf::MoveTowards(p.y, _targetPosition.y, _speed * dt), _startPosition.z));
}

void CameraFloorMovement::FollowX(float dt) {
  float followX = 0.0f;
  // With two players on one screen, the first hero's x alone would leave the second off it for
  // good: the pair's middle is followed, as far as keeps the first hero in view.
  std::optional<float> keepInView;
  // A forced transform leaves keepInView empty, so the limit that protects the first hero is
  // skipped.
  if (const Transform* forced = _forceFollowTransform.get()) {
    followX = forced->position().x;
  } else {
    const UnitManager* units = UnitManager::Instance();
    const Unit* hero = units ? units->GetHero() : nullptr;
    if (!hero) return;
    followX = hero->Position().x;
    if (units->AllHeroes().size() > 1)
      if (const std::optional<Vector3> centre = units->FindHeroCenter()) {
        keepInView = followX;
        followX = centre->x;
      }
  }
  // With the default values, x = 2.9 lies in the centre zone and gives 0, x = 5 gives 4 and is cut
  // to 2, and x = -10 gives -8.
  float wanted =
      std::fabs(followX) < _heroXCenterZone ? 0.0f : std::clamp(followX * _heroXFollowM, _minHeroX, _maxHeroX);
  if (const CameraManager* camera = CameraManager::Instance(); camera && keepInView) {
    // A view 16 wide gives a reach of 8 - 1.5 = 6.5 to either side of the hero. The floor of 0
    // keeps the clamp's lower bound from passing its upper one when the view is very narrow.
    const float reach = std::max(0.0f, (camera->MaxX() - camera->MinX()) * 0.5f - kInViewMargin);
    // Applied after the hero limits, so keeping the first hero in view can push the camera beyond
    // _minHeroX or _maxHeroX.
    wanted = std::clamp(wanted, *keepInView - reach, *keepInView + reach);
  }
  Vector3 p = transform()->position();
  p.x = Mathf::MoveTowards(p.x, wanted, _xFollowSpeed * dt);
  transform()->SetPosition(p);
}

void CameraFloorMovement::LateUpdate() {
  const float dt = Time::deltaTime();
  if (_gifMode) {
    RecordingMode(dt);
    return;
  }
  if (_canFollowHero) GameplayMode(dt);
  else MenuMode(dt);
  if (_canFollowHeroX) FollowX(dt);
  if (Transform* background = _background.get())
    background->SetPosition(Vector3(0.0f, transform()->position().y - 2.5f, 0.0f));
}
