#pragma once
// A 13-body test humanoid built in code from a compact table (used by the ragdoll test and the
// ragdoll benchmark): torso, spine, head, upper and lower arms, thighs, lower legs and feet, each
// joined to its parent by a configurable joint whose drives hold the rest pose.
#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ragdoll {

enum Shape { kBox, kSphere, kCapsuleX, kCapsuleY };

struct Part {
  const char* name;
  int parent;      // index, -1 for the torso
  Shape shape;
  Vector3 size;    // box: size; sphere: (radius); capsule: (radius, height)
  Vector3 centre;  // standing, feet on y = 0
  float mass;
  Vector3 joint;   // world point of the joint to the parent
  float lowX, highX, limitY, limitZ;  // degrees
};

inline const std::array<Part, 13>& Parts() {
  static const std::array<Part, 13> parts = {{
      {"Torso", -1, kBox, {0.34f, 0.2f, 0.2f}, {0, 1.08f, 0}, 10, {}, 0, 0, 0, 0},
      {"Spine", 0, kBox, {0.38f, 0.35f, 0.22f}, {0, 1.36f, 0}, 10, {0, 1.18f, 0}, -30, 30, 20, 20},
      {"Head", 1, kSphere, {0.11f, 0, 0}, {0, 1.66f, 0}, 4, {0, 1.54f, 0}, -40, 40, 40, 30},
      {"UpperArmL", 1, kCapsuleX, {0.05f, 0.3f, 0}, {-0.36f, 1.45f, 0}, 2, {-0.2f, 1.45f, 0}, -80, 80, 80, 80},
      {"LowerArmL", 3, kCapsuleX, {0.045f, 0.3f, 0}, {-0.67f, 1.45f, 0}, 1.5f, {-0.52f, 1.45f, 0}, -10, 10, 120, 10},
      {"UpperArmR", 1, kCapsuleX, {0.05f, 0.3f, 0}, {0.36f, 1.45f, 0}, 2, {0.2f, 1.45f, 0}, -80, 80, 80, 80},
      {"LowerArmR", 5, kCapsuleX, {0.045f, 0.3f, 0}, {0.67f, 1.45f, 0}, 1.5f, {0.52f, 1.45f, 0}, -10, 10, 120, 10},
      {"ThighL", 0, kCapsuleY, {0.08f, 0.45f, 0}, {-0.1f, 0.755f, 0}, 6, {-0.1f, 0.98f, 0}, -90, 30, 30, 30},
      {"ShinL", 7, kCapsuleY, {0.06f, 0.45f, 0}, {-0.1f, 0.305f, 0}, 3.5f, {-0.1f, 0.53f, 0}, 0, 120, 5, 5},
      {"FootL", 8, kBox, {0.12f, 0.08f, 0.26f}, {-0.1f, 0.04f, 0.05f}, 1, {-0.1f, 0.08f, 0}, -40, 40, 10, 20},
      {"ThighR", 0, kCapsuleY, {0.08f, 0.45f, 0}, {0.1f, 0.755f, 0}, 6, {0.1f, 0.98f, 0}, -90, 30, 30, 30},
      {"ShinR", 10, kCapsuleY, {0.06f, 0.45f, 0}, {0.1f, 0.305f, 0}, 3.5f, {0.1f, 0.53f, 0}, 0, 120, 5, 5},
      {"FootR", 11, kBox, {0.12f, 0.08f, 0.26f}, {0.1f, 0.04f, 0.05f}, 1, {0.1f, 0.08f, 0}, -40, 40, 10, 20},
  }};
  return parts;
}

// Authored drive of every joint, and the torso's upright torque gains.
inline constexpr float kSpring = 3000, kDamper = 60, kMaxForce = 4000;
inline constexpr float kUprightSpring = 3000, kUprightDamper = 150;

}  // namespace ragdoll

// Rewrites every drive from the authored values x multiplier each physics step (as the game does)
// and keeps the torso upright with a torque.
class RagdollDriver : public Behaviour {
  CO_OBJECT(RagdollDriver, Behaviour)
 public:
  float multiplier = 1.0f;
  std::vector<ConfigurableJoint*> joints;
  Rigidbody* torso = nullptr;

  void FixedUpdate() override {
    using namespace ragdoll;
    const JointDrive d{kSpring * multiplier, kDamper * multiplier, kMaxForce * multiplier};
    for (ConfigurableJoint* j : joints) {
      j->angularXDrive = d;
      j->angularYZDrive = d;
      j->targetRotation = Quaternion::identity;
    }
    const Vector3 up = torso->transform()->up();
    const Vector3 torque = Vector3::Cross(up, Vector3::up) * (kUprightSpring * multiplier) -
                           torso->angularVelocity() * (kUprightDamper * multiplier);
    torso->AddTorque(torque);
  }
};
// Defined here: include this header from one source file per program.
CO_REGISTER(RagdollDriver, Behaviour) {}

namespace ragdoll {
struct Body {
  GameObject* root = nullptr;
  std::vector<Rigidbody*> bodies;
  RagdollDriver* driver = nullptr;
};

inline Body Build(Vector3 at) {
  Body b;
  b.root = GameObject::Create("Ragdoll");
  b.root->transform()->SetPosition(at);
  for (const Part& p : Parts()) {
    GameObject* go = GameObject::Create(p.name);
    go->transform()->SetParent(b.root->transform(), false);
    go->transform()->SetLocalPosition(p.centre);
    switch (p.shape) {
      case kBox: go->AddComponent<BoxCollider>()->SetSize(p.size); break;
      case kSphere: go->AddComponent<SphereCollider>()->SetRadius(p.size.x); break;
      case kCapsuleX:
      case kCapsuleY: {
        auto* c = go->AddComponent<CapsuleCollider>();
        c->SetRadius(p.size.x);
        c->SetHeight(p.size.y + 2 * p.size.x);
        c->SetDirection(p.shape == kCapsuleX ? 0 : 1);
        break;
      }
    }
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(p.mass);
    b.bodies.push_back(rb);
  }
  b.driver = b.root->AddComponent<RagdollDriver>();
  b.driver->torso = b.bodies[0];
  for (size_t i = 1; i < Parts().size(); i++) {
    const Part& p = Parts()[i];
    auto* j = b.bodies[i]->gameObject()->AddComponent<ConfigurableJoint>();
    j->SetConnectedBody(b.bodies[static_cast<size_t>(p.parent)]);
    j->SetAnchor(p.joint - p.centre);
    j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
    j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Limited;
    j->lowAngularXLimit.limit = p.lowX;
    j->highAngularXLimit.limit = p.highX;
    j->angularYLimit.limit = p.limitY;
    j->angularZLimit.limit = p.limitZ;
    b.driver->joints.push_back(j);
  }
  return b;
}

}  // namespace ragdoll
