// The driver's floors, collectibles, pacifist skips and the archetype body set-up.
#include <algorithm>
#include <array>

#include "building/Elevator.h"
#include "building/EnemyAI.h"
#include "building/FloorHolder.h"
#include "building/Floors.h"
#include "building/ICollectible.h"
#include "building/LevelGenerator.h"
#include "building/SkippedEnemy.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/ResizePhysicsCharacter.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "core/extensions/MiscExtensionsPhysics.h"
#include "core/runtime/Runtime.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveManager.h"

namespace {
constexpr int32_t kGroundMask = LayerMasks::Ground;
constexpr int32_t kCollectibleMask = LayerMasks::Collectible;

// Spheres are tested against the ground layer alone; fighters, props and platforms on other layers
// do not count.
bool TouchesGround(Vector3 point, float radius) { return Physics::CheckSphere(point, radius, kGroundMask); }

ICollectible* AsCollectible(const Ref<Component>& c) { return dynamic_cast<ICollectible*>(c.get()); }

// Multiplies the present scale, so repeated calls add up: 1.2 and then 1.3 gives 1.56. A missing
// part is skipped, which lets the set-up below run on incomplete bodies.
void Scale(Rigidbody* part, Vector3 factor) {
  if (!part) return;
  Transform* t = part->transform();
  t->SetLocalScale(Vector3::Scale(t->localScale(), factor));
}
void Scale(Rigidbody* part, float factor) { Scale(part, Vector3(factor, factor, factor)); }

ConfigurableJoint* JointOf(Rigidbody* part) { return part ? part->GetComponent<ConfigurableJoint>() : nullptr; }

// The connected anchor stops following the bodies and moves by `offset`.
void ShiftConnectedAnchor(ConfigurableJoint* joint, Vector3 offset) {
  if (!joint) return;
  // Must come before the write, or the automatic value could replace the shifted one.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor(joint->connectedAnchor() + offset);
}

std::vector<Collider*> AllCollidersOf(Rigidbody* part) {
  return part ? part->GetComponentsInChildren<Collider>(true) : std::vector<Collider*>{};
}
}  // namespace

// Measures the torso's transform, or the fighter's own when there is no torso. CalculateFloor uses
// the centre of mass instead, so the two can differ near a floor's edge.
void CharacterMovement::ForceCalculateFloor() {
  const Transform* t = _rigidbody ? _rigidbody->transform() : transform();
  _floor = Floors::OfHeight(t->position().y);
}

// Compares limbs and head with the stored _floor, so the answer is only as fresh as the last floor
// calculation. Torso and spine are not looked at.
bool CharacterMovement::SomeBodyPartsAreOnDifferentFloors() const {
  for (const Ref<Rigidbody>* part : {&_leftArm, &_rightArm, &_leftShoulder, &_rightShoulder, &_leftLeg, &_leftThigh,
                                     &_rightLeg, &_rightThigh, &_head})
    if (*part && Floors::OfHeight((*part)->worldCenterOfMass().y) != _floor) return true;
  return false;
}

// Works in two stages: one broad query marks the points close to ground, then exact sphere checks
// run on those points. Heroes are exempt.
bool CharacterMovement::SomeBodyPartsAreInsideFloor() const {
  if (IsHero()) return false;
  const float k = BodySize();
  const uint32_t near = GroundNearBodyPartTests(k);
  if (!near) return false;
  // A point with no ground near it cannot touch any: only the others are tested.
  const auto touches = [near](int bit, Vector3 p, float radius) {
    return ((near >> bit) & 1u) && TouchesGround(p, radius);
  };
  const float r = 0.05f * k;
  // The points in the order of GroundNearBodyPartTests, whose bits they are.
  int bit = 0;
  for (const Ref<Transform>* end : {&_leftFistEnd, &_rightFistEnd, &_leftFootEnd, &_rightFootEnd}) {
    if (*end && touches(bit, (*end)->position(), r)) return true;
    // Counts up even when the part is missing, so later parts keep the bit that
    // GroundNearBodyPartTests gave them.
    bit++;
  }
  // The four limb ends take bits 0 to 3 and the torso comes first in the next list, hence 4.
  // Reordering either list means changing this and both loops in GroundNearBodyPartTests.
  constexpr int kTorsoBit = 4;
  for (const Ref<Rigidbody>* part : {&_rigidbody, &_spine1, &_spine2, &_leftThigh, &_rightThigh, &_head}) {
    if (*part && touches(bit, (*part)->worldCenterOfMass(), r)) return true;
    bit++;
  }
  // The torso was already tested with the small sphere; this second test gives it a wider one,
  // reusing its bit.
  return _rigidbody && touches(kTorsoBit, _rigidbody->worldCenterOfMass(), 0.08f * k);
}

// The test spheres are sized for a fighter of its own size; a resized body's limbs are nearer to
// (or further from) the floor it stands on by the same factor, so the spheres scale with it.
float CharacterMovement::BodySize() const {
  // A fighter grown from 1.0 to 1.5 yields 1.5, turning a 0.05 sphere into 0.075. Without a
  // resizer, or with an initial size of zero, the factor is 1, which also avoids a division by
  // zero.
  const ResizePhysicsCharacter* r = _resizeCharacter.get();
  return r && r->InitialSize() > 0 ? r->CurrentSize() / r->InitialSize() : 1.0f;
}

// The inside-floor test runs every physics step on every enemy. One query fetches the ground
// around the body; a test sphere that meets none of those colliders' boxes cannot touch them, so a
// body clear of the ground costs this query and a little arithmetic, and only the test points near
// the ground (a standing body's feet) pay for their sphere checks, whose answer this never changes.
uint32_t CharacterMovement::GroundNearBodyPartTests(float size) const {
  // Room for four limb ends and six bodies. Adding a test point means enlarging both arrays, since
  // nothing checks the bounds.
  std::array<Vector3, 10> points;
  std::array<int, 10> bits;
  size_t n = 0;
  int bit = 0;
  for (const Ref<Transform>* end : {&_leftFistEnd, &_rightFistEnd, &_leftFootEnd, &_rightFootEnd}) {
    if (*end) {
      // Points are packed without gaps, so each one remembers its own bit. With the left fist
      // missing, the right fist sits at index 0 but keeps bit 1.
      bits[n] = bit;
      points[n++] = (*end)->position();
    }
    bit++;
  }
  for (const Ref<Rigidbody>* part : {&_rigidbody, &_spine1, &_spine2, &_leftThigh, &_rightThigh, &_head}) {
    if (*part) {
      bits[n] = bit;
      points[n++] = (*part)->worldCenterOfMass();
    }
    bit++;
  }
  if (n == 0) return 0;
  // Starts as an empty box on the first real point. Starting at the origin would stretch the query
  // across the level.
  Bounds around(points[0], Vector3::zero);
  for (size_t i = 1; i < n; i++) around.Encapsulate(points[i]);
  // The largest test sphere, and room for the boxes' rounding.
  const float reach = 0.08f * size + 0.02f;
  // Only the boxes count below, so the broadphase's boxes are enough to find them.
  const Vector3 grow(reach, reach, reach);
  // Grown by the reach on every side, so ground just outside the points' box but within a test
  // sphere is still fetched. The result goes into a member vector shared between calls.
  Physics::CollidersNearBox(around.min() - grow, around.max() + grow, _groundNearby, kGroundMask);
  uint32_t near = 0;
  for (const Collider* ground : _groundNearby) {
    // The squared distance from a point to the box avoids a root. At size 1 the reach is 0.10, so
    // the limit is 0.01. This can mark too many points, which costs a sphere check, but must not
    // mark too few.
    const Bounds box = ground->bounds();
    for (size_t i = 0; i < n; i++)
      if (box.SqrDistance(points[i]) <= reach * reach) near |= 1u << bits[i];
  }
  return near;
}

// Collects the colliders of each part that is in the ground or off the fighter's floor. It appends
// and does not clear, so the caller decides what the vector holds beforehand. _floor must be up to
// date.
void CharacterMovement::FindBodyPartsInsideGroundOrOnOtherFloor(std::vector<Collider*>& colliders) const {
  struct PartTest {
    // The table refers to the fighter's own members and copies nothing, so it must not outlive
    // this call.
    const Ref<Rigidbody>& part;
    const Ref<Transform>* testPoint;  // none: the part's centre of mass
    const std::vector<Ref<Collider>>& list;
  };
  const PartTest tests[] = {
      {_leftArm, nullptr, c_leftArm},
      {_rightArm, nullptr, c_rightArm},
      {_leftShoulder, nullptr, c_leftShoulder},
      {_rightShoulder, nullptr, c_rightShoulder},
      {_leftLeg, &_leftFootEnd, c_leftLeg},
      {_rightLeg, &_rightFootEnd, c_rightLeg},
      {_leftThigh, nullptr, c_leftThigh},
      {_rightThigh, nullptr, c_rightThigh},
      {_head, nullptr, c_head1},
      {_spine1, nullptr, c_spine1},
      {_spine2, nullptr, c_spine2},
  };
  auto append = [&colliders](const std::vector<Ref<Collider>>& list) {
    for (const Ref<Collider>& c : list)
      if (c) colliders.push_back(c.get());
  };
  const float k = BodySize();
  for (const PartTest& t : tests) {
    if (!t.part) continue;
    const Vector3 centre = t.part->worldCenterOfMass();
    const Vector3 point = t.testPoint && *t.testPoint ? (*t.testPoint)->position() : centre;
    // The ground test uses the chosen point, but the floor test uses the centre of mass. A foot
    // dipping below the floor line does not by itself put the leg on another floor.
    if (TouchesGround(point, 0.05f * k) || Floors::OfHeight(centre.y) != _floor) append(t.list);
  }
  // The torso gets a wider sphere and no floor test, because _floor normally comes from its own
  // height.
  if (_rigidbody && TouchesGround(_rigidbody->worldCenterOfMass(), 0.1f * k)) append(c_rigidbody);
}

void CharacterMovement::TryCollectCollectibles() { CollectNearby(1.5f, false); }

// Reaches further than the plural version and takes the first collectible in range at once,
// without asking whether it is ready.
void CharacterMovement::TryCollectCollectible() { CollectNearby(1.8f, true); }

// Rebuilds the list of what is in reach, registers the fighter with new finds, collects at most
// one item, then unregisters from whatever was not found this time.
void CharacterMovement::CollectNearby(float radius, bool collectFirstAtOnce) {
  if (!IsAlive() || !_rigidbody) return;
  _foundCollectibles.clear();
  Vector3 centre = _rigidbody->worldCenterOfMass();
  const float torsoX = centre.x;
  // Fixes the depth of the search so the body's own z does not affect what it reaches.
  centre.z = 0.5f;
  Physics::OverlapSphere(centre, radius, _collectibleHits, kCollectibleMask, QueryTriggerInteraction::Collide);
  for (Collider* hit : _collectibleHits) {
    ICollectible* c = hit->GetComponentInParent<ICollectible>(true);
    if (!c) continue;
    // CollectRange limits the sideways distance alone; height is limited by the search sphere. An
    // item exactly at its range is left out.
    if (std::abs(torsoX - hit->transform()->position().x) >= c->CollectRange()) continue;
    const Ref<Component> ref(dynamic_cast<Component*>(c));
    _foundCollectibles.push_back(ref);
    const bool immediate = c->ImmediatelyCollect();
    // Items collected on contact are not registered. The rest are registered once, however many
    // calls find them.
    if (!immediate &&
        std::find(nearbyCollectibles.begin(), nearbyCollectibles.end(), ref) == nearbyCollectibles.end()) {
      c->AddToListOfCollectingCharacters(this);
      nearbyCollectibles.push_back(ref);
    }
    if (collectFirstAtOnce) {
      c->Collect(this);
      break;
    }
    const FloorHolder* holder = _currentFloorHolder.get();
    const bool elevatorFloor = holder && holder->GetFloorInfo() && holder->GetFloorInfo()->AlwaysUseElevator();
    // An item that is not immediate needs all three: ready, the gameplay scene, and a floor that
    // is always left by elevator. Elsewhere it stays registered and waits.
    if (immediate ||
        (c->ReadyForCollection() && DataManager::SceneKind() == CurrentScence::GamePlay && elevatorFloor)) {
      // A moment's delay before the first ride lets a co-op partner catch up.
      DataManager* data = DataManager::Instance();
      if (!data || data->CanCollect()) c->Collect(this);
      else data->DelayElevator(1.0f);
      // Stops after one attempt, even if the collection was put off.
      break;
    }
  }
  // Out of range, gone, or not reached because the search stopped: unregister until found again.
  for (size_t i = nearbyCollectibles.size(); i-- > 0;) {
    const Ref<Component>& ref = nearbyCollectibles[i];
    if (std::find(_foundCollectibles.begin(), _foundCollectibles.end(), ref) != _foundCollectibles.end()) continue;
    if (ICollectible* c = AsCollectible(ref)) c->RemoveFromListOfCollectingCharacters(this);
    nearbyCollectibles.erase(nearbyCollectibles.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Updates the hero's floor holder and, for a pacifist hero, settles skipped enemies: going up
// marks them, going down may take the marks back.
void CharacterMovement::KeepFloorHolder(int previousFloor) {
  if (!IsHero() || !_rigidbody) return;
  // Kept before the member is overwritten, as the comparison below needs the holder the hero came
  // from.
  const Ref<FloorHolder> remembered = _currentFloorHolder;
  LevelGenerator* generator = LevelGenerator::Instance();
  _currentFloorHolder = Ref<FloorHolder>(generator ? generator->GetFloor(_rigidbody->worldCenterOfMass().y) : nullptr);
  // Asked on every call by a hero, before the early returns, not just when the floor changes.
  if (generator) generator->ConsiderAlteringLevel();
  FloorHolder* current = _currentFloorHolder.get();
  // Nothing to compare on the first floor found, between floors, or while staying on the same one.
  if (!remembered || !current || remembered.get() == current) return;
  PassiveManager* passives = PassiveManager::Instance();
  UnitManager* units = UnitManager::Instance();
  if (!passives || !passives->IsPacifist(_playerNumber) || !units) return;
  if (remembered->FloorNumber() < current->FloorNumber()) {
    Debug::Log("try skip enemies");
    units->TriggerSkippedEnemies(_unit.get(), previousFloor, 2);
  } else {
    // Floors below the highest elevator reached are left alone: the level there is behind the
    // hero. Until an elevator is reached every way back down takes the skips back.
    const Elevator* highest = Elevator::HighestElevator();
    const FloorHolder* highestFloor = highest ? highest->GetFloorHolder() : nullptr;
    // With the highest elevator on floor 5, arriving on 3 stops here, while arriving on 5 or 6
    // goes on to the check.
    if (highest && highestFloor && current->FloorNumber() < highestFloor->FloorNumber()) return;
    Debug::Log("Check for previously skipped enemies");
    units->CheckForAlreadySkippedEnemiesOnOldFloor(_unit.get(), _floor);
    // The hero may no longer be alive after the check, and must then not carry on with the running
    // state.
    if (!IsAlive()) ExitState();
  }
}

::SkippedEnemy* CharacterMovement::SkippedEnemy() const { return _skippedEnemy.get(); }

// Leaves a marker component on the enemy with the health and experience its skip was worth.
// SkippedEnemy() returns the marker, and its presence is what UndoSkippedEnemy looks for.
void CharacterMovement::TriggerBeenSkipped(float healthGained, int xpPoints) {
  if (EnemyAI* ai = _ai.get()) ai->ForgetEnemy();
  if (_characterColors) _characterColors->Flash();
  ::SkippedEnemy* marker = gameObject()->AddComponent<::SkippedEnemy>();
  marker->healthGained = healthGained;
  marker->xpGained = xpPoints;
  _skippedEnemy = Ref<::SkippedEnemy>(marker);
}

// Does nothing for an enemy that was not skipped, so it can be called twice. The gains noted on
// the marker are not taken back here, so read them first if they are needed.
void CharacterMovement::UndoSkippedEnemy() {
  if (!_skippedEnemy) return;
  if (_characterColors) _characterColors->Flash();
  Object::Destroy(_skippedEnemy.get());
  // Cleared at once, so SkippedEnemy() stops reporting the marker without relying on when the
  // destroy takes effect.
  _skippedEnemy = nullptr;
}

ConfigurableJoint* CharacterMovement::c_head() const { return JointOf(_head.get()); }

// Shapes the body for one archetype and sets its maximum health. The scales multiply what is there
// and the anchors shift from where they are, so running it twice on one body would distort it.
void CharacterMovement::SetupArchitype(OfficeArchitype* architype) {
  if (!architype) {
    Debug::LogError("setup architype: no archetype given, set-up skipped");
    return;
  }
  Debug::Log("SetupArchitype" + architype->name());
  const Vector3 up = Vector3::up;
  // Archetypes are told apart by identity, so a copy of one would match no branch. It would still
  // get the passive and health steps below.
  if (architype == OfficeArchitype::EgoManiac()) {
    Scale(_head.get(), 1.2f);
    if (ConfigurableJoint* joint = c_head()) {
      joint->SetAnchor(Vector3(0, 0.12f, 0));
      // Shifts the connected side of the joint to go with the anchor just set; changing one
      // without the other would move the head's rest position.
      ShiftConnectedAnchor(joint, up * -0.09f);
    }
  } else if (architype == OfficeArchitype::Weeb()) {
    Scale(_rigidbody.get(), 0.9f);
    Scale(_head.get(), 1.12f);
  } else if (architype == OfficeArchitype::Jogger()) {
    Scale(_rigidbody.get(), 0.866f);
    Scale(_head.get(), 1.12f);
    Scale(_leftThigh.get(), 1.25f);
    Scale(_rightThigh.get(), 1.25f);
    Scale(_leftLeg.get(), 0.93f);
    Scale(_rightLeg.get(), 0.93f);
  } else if (architype == OfficeArchitype::BeefCake()) {
    if (_rigidbody) transform()->SetLocalScale(_rigidbody->transform()->localScale() * 1.1f);
    Scale(_spine1.get(), 1.1f);
    Scale(_spine2.get(), 1.15f);
    Scale(_head.get(), 0.74f);
    Scale(_leftShoulder.get(), Vector3(0.9f, 0.75f, 0.9f));
    Scale(_rightShoulder.get(), Vector3(0.9f, 0.75f, 0.9f));
    // Left plus up times 0.03 moves this anchor by (-0.03, 0.03, 0); the right shoulder mirrors
    // it, so both sit wider and higher.
    ShiftConnectedAnchor(JointOf(_leftShoulder.get()), (Vector3::left + up) * 0.03f);
    ShiftConnectedAnchor(JointOf(_rightShoulder.get()), (Vector3::right + up) * 0.03f);
    // The broader shoulders would otherwise rub against the head.
    const std::vector<Collider*> head = AllCollidersOf(_head.get());
    MiscExtensions::IgnoreCollisions(AllCollidersOf(_leftShoulder.get()), head, true);
    MiscExtensions::IgnoreCollisions(AllCollidersOf(_rightShoulder.get()), head, true);
    // The forearms keep the connected anchor they have, with no shift.
    for (Rigidbody* forearm : {_leftArm.get(), _rightArm.get()})
      if (ConfigurableJoint* joint = JointOf(forearm)) joint->SetAutoConfigureConnectedAnchor(false);
    ShiftConnectedAnchor(c_head(), up * 0.02f);
    Scale(_leftThigh.get(), Vector3(1, 0.9f, 1));
    Scale(_rightThigh.get(), Vector3(1, 0.9f, 1));
    Scale(_leftLeg.get(), 0.93f);
    Scale(_rightLeg.get(), 0.93f);
  } else if (architype == OfficeArchitype::Gorvald()) {
    Scale(_head.get(), Vector3(0.82f, 1.03f, 0.82f));
  }
  const auto& passives = architype->startingPassives;
  // Looks at the first starting passive alone, and by name, so reordering the list or renaming the
  // passive changes the body. The head scale here comes on top of the archetype's own.
  if (!passives.empty() && passives.front() && passives.front()->name() == "Big Head") MakeHeadBig();
  Debug::Log("Setup architype " + architype->name());
  // Health may not have been looked up yet when the set-up runs, so it is fetched here on demand.
  if (!_health) _health = Ref<Health>(GetComponent<Health>());
  const PlayerManager* players = PlayerManager::Instance();
  const bool gameModeScreen = players && players->isGameModeScreen;
  // Sets the maximum and leaves current health alone. The game mode screen keeps the maximum it
  // has.
  if (!gameModeScreen && _health) _health->maxHealth = static_cast<float>(architype->StartingHealth());
}

void CharacterMovement::MakeHeadBig() {
  Scale(_head.get(), 1.3f);
  if (ConfigurableJoint* joint = c_head()) {
    // Goes halfway to the target, so an anchor an archetype has already moved is not thrown away.
    // A height of 0.04 becomes 0.08, and one already at 0.12 stays.
    joint->SetAnchor(Vector3::Lerp(joint->anchor(), Vector3(0, 0.12f, 0), 0.5f));
    ShiftConnectedAnchor(joint, Vector3::up * -0.09f);
  } else {
    Debug::LogError("make head big: the head has no joint");
  }
  if (_physics) _physics->ReduceHeadJointForcesPermanently(0.5f);
}

namespace {
// Every living enemy on the hero's floor, either side, takes `amount`.
void DamageEnemiesOnFloor(Unit* hero, float amount) {
  const UnitManager* units = UnitManager::Instance();
  if (!units || !hero) return;
  for (Unit* enemy : units->GetAllEnemiesOnFloorInDirection(hero, 0)) {
    Health* h = enemy ? enemy->GetHealth() : nullptr;
    // The dead are passed over, so a key press does not damage them again.
    if (!h || !h->IsAlive()) continue;
    Damage damage(hero, amount, DamageType::OutOfBounds);
    h->TakeDamage(damage);
  }
}
}  // namespace

// Returns true only when the hero was lifted out of the ground, in which case the other keys are
// ignored for this call.
bool CharacterMovement::RunDeveloperKeys() {
  // In the editor the keys work without Control; elsewhere left Control must be held.
  const bool control = Input::GetKey(KeyCode::LeftControl) || Runtime::IsEditor();
  CharacterPhysics* physics = _physics.get();
  if (Input::GetKeyDown(KeyCode::PageUp) && !Input::GetKey(KeyCode::LeftControl) && _rigidbody &&
      _rigidbody->transform()->localScale().x < 1.6f) {
    // Height within the current storey of 4 units: 6.8 gives 2.8. Repeat keeps it between 0 and 4
    // below ground too, so -1 gives 3.
    const float height = Mathf::Repeat(Position().y, 4.0f);
    Debug::Log("Get out of ground " + TextForm::Of(height));
    // High in the storey with limbs on another floor means the body is caught in the ceiling. From
    // 6.8 the lift of 1.8 ends at 8.6, just above the next floor line at 8.
    if (height > 2.4f && SomeBodyPartsAreOnDifferentFloors()) {
      if (physics) physics->TeleportPosition(Vector3(0, 1.8f, 0), false);
      return true;
    }
  }
  if (!control) return false;
  if (Input::GetKeyDown(KeyCode::Home)) DamageEnemiesOnFloor(_unit.get(), 200.0f);
  // In the editor a plain PageUp also arrives here when the rescue above did not apply, and moves
  // the hero a whole storey.
  if (Input::GetKeyDown(KeyCode::PageUp)) {
    DamageEnemiesOnFloor(_unit.get(), 200.0f);
    // The open promotion doors close here once the promotion screens exist.
    if (physics) physics->TeleportPosition(Vector3(0, 4.0f, 0), false);
    if (LevelGenerator* generator = LevelGenerator::Instance()) generator->ConsiderAlteringLevel();
  }
  if (Input::GetKeyDown(KeyCode::F14)) DamageEnemiesOnFloor(_unit.get(), 20.0f);
  if (Input::GetKeyDown(KeyCode::PageDown) && physics) physics->TeleportPosition(Vector3(0, -4.0f, 0), false);
  return false;
}
