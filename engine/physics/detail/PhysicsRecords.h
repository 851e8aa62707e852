#pragma once
// What the world keeps per body, collider and joint: the Bullet objects and everything derived from
// them. A component gets its record from the world when first enabled, reads through it while it
// lives, and hands it back when destroyed; the world never writes into a component.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/ClothSettings.h"
#include "engine/physics/JointSettings.h"
#include "engine/physics/detail/MassProperties.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btSoftBody;
struct btSoftBodyWorldInfo;
class Cloth;
struct btJointFeedback;
class Collider;
class Component;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
class Transform;
namespace physics_internal {
class BreakableJoint;
}

struct ColliderRecord;
struct JointRecord;

struct BodyRecord {
  BodyRecord();
  ~BodyRecord();
  Rigidbody* owner = nullptr;
  Component* component = nullptr;  // the same object
  Transform* transform = nullptr;  // its object's, for the life of the component
  const BodySettings* settings = nullptr;
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> colliders;  // compound children in order
  // Every collider whose `body` is this one (compound children and carried triggers), and every
  // joint built on it: a body's teardown touches only its own.
  std::vector<ColliderRecord*> attached;
  std::vector<JointRecord*> joints;
  MassProperties mass;       // in use: computed or set
  btTransform frameInverse;  // object pose from the Bullet pose: pose * frameInverse
  bool registered = false;
  bool inWorld = false;
  bool direct = false;  // one collider at the body frame: its shape without a compound
  bool dirty = true;
  uint32_t slot = 0;
  uint32_t storeSlot = 0;
  uint64_t stamp = 0;
  int layer = 0;
  int depth = 0;
  Vector3 builtScale = Vector3::one;
  Vector3 preLinear, preAngular;  // velocities before the solver, for contact reports
};

struct ColliderRecord {
  ColliderRecord();
  ~ColliderRecord();
  Collider* owner = nullptr;
  Transform* transform = nullptr;  // its object's, for the life of the component
  bool isTrigger = false;          // as registered; a change re-registers
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static or trigger
  std::unique_ptr<btCompoundShape> compound;
  BodyRecord* body = nullptr;  // compound owner, or the body a trigger follows
  int childIndex = -1;
  float breakingThreshold = 0;  // the shape's own contact breaking threshold, as Bullet sizes it
  uint64_t stamp = 0;
  Vector3 builtScale;
  int layer = 0;
  uint32_t slot = 0;
  uint32_t storeSlot = 0;
  bool dirty = true;
  bool registered = false;
  bool inWorld = false;
};

struct JointRecord {
  JointRecord();
  ~JointRecord();
  ConfigurableJoint* owner = nullptr;
  Component* component = nullptr;  // the same object
  const JointSettings* settings = nullptr;
  const JointFrameSettings* frame = nullptr;
  std::unique_ptr<physics_internal::BreakableJoint> constraint;
  std::unique_ptr<btJointFeedback> feedback;
  BodyRecord* builtA = nullptr;
  BodyRecord* builtB = nullptr;
  // The connected anchor in use (computed while auto-configured) and the connected side's rest
  // rotation, captured when first built, both for the connected body `anchorsFor` (instance id).
  Vector3 connectedAnchor;
  bool connectedAnchorKnown = false;
  Quaternion restB = Quaternion::identity;
  bool restKnown = false;
  int anchorsFor = 0;
  // Motions and limits as the constraint was last given them.
  struct Limits {
    std::array<ConfigurableJointMotion, 6> motions{};
    std::array<float, 5> values{};
    bool operator==(const Limits&) const = default;
  };
  Limits applied;
  // The drive target's joint angles, for the target rotation they were made from.
  Quaternion targetFor = Quaternion::identity;
  Vector3 targetAngles;
  bool targetKnown = false;
  Vector3 currentForce, currentTorque;
  bool forceKnown = true;  // false: still to be read from the last solve's feedback
  bool broken = false;
  float brokenBy = 0;
  bool registered = false;
  bool dirty = true;
  uint32_t slot = 0;
  uint32_t storeSlot = 0;
};

struct ClothRecord {
  ClothRecord();
  ~ClothRecord();
  Cloth* owner = nullptr;
  Transform* transform = nullptr;  // its object's, for the life of the component
  const ClothSettings* settings = nullptr;
  std::unique_ptr<btSoftBodyWorldInfo> info;  // the cloth's own gravity
  std::unique_ptr<btSoftBody> body;           // built on the skin when added, dropped when removed
  std::vector<Vector3> skin;                  // this step's skinned positions (world)
  // The simulated sheet in the object's space, after each step.
  std::vector<Vector3> vertices, normals;
  uint64_t steps = 0;  // steps simulated since built
  bool registered = false;
  bool dirty = true;  // pins or stiffness to apply
  uint32_t slot = 0;
  uint32_t storeSlot = 0;
};
