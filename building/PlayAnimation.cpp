/*
 * Puts a character into its starting pose by one of two routes, chosen by idleType. Sit seats it
 * on a chair, in Start if one is set, otherwise in Update, which probes for a chair until seating
 * succeeds. The other types play a pose once from Update, after the wait for the player where one
 * applies. _hasSeated and _hasPlayed close the two routes, and Setup reopens the second for a new
 * state.
 */
#include "building/PlayAnimation.h"

#include "building/OfficeChair.h"
#include "building/WaitUntilPlayerArrives.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "states/CharacterMovementState.h"
#include "states/MovementStateManager.h"

CO_REGISTER(PlayAnimation, Behaviour) {}

namespace {
// Fixed entries of the scene's pose list; the ones after them are the random poses.
constexpr size_t kSitPose = 0, kSleepPose = 1, kStandPose = 2, kDancePose = 3;

// Returns null without a manager or when the list is too short; callers then skip playing.
CharacterMovementState* ScenePose(size_t index) {
  MovementStateManager* poses = MovementStateManager::Instance();
  if (!poses || index >= poses->listMovement.size()) return nullptr;
  return poses->listMovement[index].get();
}
}  // namespace

void PlayAnimation::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_movementState", _movementState);
  v.Field("forceFacingDirection", forceFacingDirection);
  v.Field("_observeWaitingUntilPlayerHasArrived", _observeWaitingUntilPlayerHasArrived);
  v.Field("officeChair", officeChair);
  v.Field("idleType", idleType);
}

// The state given here is played only while idleType is None, since Pose takes the other types
// from the scene's list.
void PlayAnimation::Setup(CharacterMovementState* state) {
  _movementState = Ref<CharacterMovementState>(state);
  _hasPlayed = false;
  Debug::Log("Setup play state  " + (state ? state->name() : std::string("null")));
}

void PlayAnimation::Start() {
  switch (idleType) {
    case IdleType::None:
    case IdleType::Sleep:
    case IdleType::Stand:
      // Random and Dance never look the component up, so _wait stays empty and they play on the
      // first Update.
      if (_observeWaitingUntilPlayerHasArrived)
        _wait = Ref<WaitUntilPlayerArrives>(GetComponent<WaitUntilPlayerArrives>());
      break;
    case IdleType::Sit:
      if (OfficeChair* chair = officeChair.get()) {
        if (Transform* parent = chair->transform()->parent()) parent->gameObject()->SetActive(true);
        Sit(chair);
      }
      break;
    case IdleType::Random:
    case IdleType::Dance: break;
  }
}

void PlayAnimation::Sit(OfficeChair* chair) {
  CharacterMovement* character = GetComponent<CharacterMovement>();
  // Returning before the flag is set keeps Update trying until a character is present.
  if (!character) return;
  character->SetSittingOnChair(chair);
  if (CharacterMovementState* pose = ScenePose(kSitPose)) character->PlayMovementState(pose, true);
  _hasSeated = true;
}

CharacterMovementState* PlayAnimation::Pose() {
  switch (idleType) {
    case IdleType::None: return _movementState.get();
    case IdleType::Sleep: return ScenePose(kSleepPose);
    case IdleType::Stand: return ScenePose(kStandPose);
    case IdleType::Dance: return ScenePose(kDancePose);
    case IdleType::Random: {
      MovementStateManager* poses = MovementStateManager::Instance();
      const int count = poses ? static_cast<int>(poses->listMovement.size()) : 0;
      // Starting at 1 leaves out the sit pose, which needs a chair; sleep, stand and dance can
      // still be drawn.
      return count > 1 ? ScenePose(static_cast<size_t>(Random::Range(1, count))) : nullptr;
    }
    case IdleType::Sit: break;
  }
  return nullptr;
}

void PlayAnimation::Update() {
  if (idleType == IdleType::Sit) {
    if (_hasSeated) return;
    const Transform* t = transform();
    // The probe sits 1 unit up and 1.4 ahead, so the character must be placed facing its chair.
    const Vector3 at = t->position() + Vector3(0, 1, 0) + t->forward() * 1.4f;
    for (Collider* c : Physics::OverlapSphere(at, 0.5f, LayerMasks::Ground)) {
      // The collider hit may belong to a child of the chair, hence the search through its parents.
      // The first chair found replaces a preset one.
      if (OfficeChair* chair = c->GetComponentInParent<OfficeChair>()) {
        officeChair = Ref<OfficeChair>(chair);
        break;
      }
    }
    if (OfficeChair* chair = officeChair.get()) Sit(chair);
    return;
  }
  if (_hasPlayed) return;
  if (_wait && _observeWaitingUntilPlayerHasArrived && !_wait->WaitIsOver()) return;
  // Set before the character lookup, so a missing character is warned about once and not on each
  // frame.
  _hasPlayed = true;
  CharacterMovement* character = GetComponent<CharacterMovement>();
  if (!character) {
    Debug::LogWarning("play animation: no character on " + gameObject()->name());
    return;
  }
  if (CharacterMovementState* state = Pose()) character->PlayMovementState(state, false);
  // Applied even when no pose was found. The value is reduced to its sign, so -3 turns the
  // character like -1.
  if (forceFacingDirection != 0) character->ForceFacingDirection(forceFacingDirection < 0 ? -1 : 1);
}
