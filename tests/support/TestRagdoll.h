#pragma once
// The 13-body test humanoid of the ragdoll tests and the ragdoll benchmark, authored as the template
// Templates/Ragdoll of the physics fixtures: torso, spine, head, upper and lower arms, thighs, lower
// legs and feet, each joined to its parent by a configurable joint whose drives hold the rest pose.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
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
#include "engine/time/FrameLoop.h"
#include "support/Fixtures.h"

// Rewrites every angular drive from its authored value x multiplier each physics step (as the game
// does) and keeps the torso upright with a torque.
class RagdollDriver : public Behaviour {
  CO_OBJECT(RagdollDriver, Behaviour)
 public:
  float multiplier = 1.0f;
  float uprightSpring = 0.0f;
  float uprightDamper = 0.0f;
  Ref<Rigidbody> torso;

  void Fields(FieldVisitor& v) override {
    Super::Fields(v);
    v.Field("multiplier", multiplier);
    v.Field("uprightSpring", uprightSpring);
    v.Field("uprightDamper", uprightDamper);
    v.Field("torso", torso);
  }

  void FixedUpdate() override {
    if (!_captured) Capture();
    for (Authored& a : _authored) {
      ConfigurableJoint* j = a.joint.get();
      if (!j) continue;
      j->angularXDrive = Scaled(a.x);
      j->angularYZDrive = Scaled(a.yz);
    }
    Rigidbody* t = torso.get();
    if (!t) return;
    const Vector3 up = t->transform()->up();
    t->AddTorque(Vector3::Cross(up, Vector3::up) * (uprightSpring * multiplier) -
                 t->angularVelocity() * (uprightDamper * multiplier));
  }

 private:
  struct Authored {
    Ref<ConfigurableJoint> joint;
    JointDrive x, yz;
  };
  std::vector<Authored> _authored;
  bool _captured = false;

  void Capture() {
    _captured = true;
    for (ConfigurableJoint* j : GetComponentsInChildren<ConfigurableJoint>())
      _authored.push_back({Ref<ConfigurableJoint>(j), j->angularXDrive, j->angularYZDrive});
  }
  JointDrive Scaled(const JointDrive& d) const {
    return {d.positionSpring * multiplier, d.positionDamper * multiplier, d.maximumForce * multiplier};
  }
};
// Defined here: include this header from one source file per program.
CO_REGISTER(RagdollDriver, Behaviour) {}

namespace ragdoll {

inline constexpr const char* kTemplate = "Templates/Ragdoll";

// Loads the template from the physics fixtures, hands its root to `use` (null when it is missing)
// and puts the default asset root back, which unloads the template again.
template <class F>
void WithTemplate(F&& use) {
  GameObject* root = nullptr;
  if (Status fixtures = Resources::SetRoot(FixturesDir() + "/physics")) root = Resources::Load<GameObject>(kTemplate);
  else Debug::LogError(fixtures.message);
  use(root);
  Resources::UnloadAll();
  if (Status game = Resources::SetRoot(Resources::DefaultRoot()); !game) Debug::LogError(game.message);
}

struct Body {
  GameObject* root = nullptr;
  std::vector<Rigidbody*> bodies;  // the template's order: the torso first
  RagdollDriver* driver = nullptr;
  Rigidbody* Part(const std::string& name) const {
    for (Rigidbody* rb : bodies)
      if (rb->gameObject()->name() == name) return rb;
    return nullptr;
  }
};

// A copy of the template with its feet on y = at.y.
inline Body Instantiate(GameObject* original, Vector3 at) {
  Body b;
  if (!original) return b;
  b.root = ::Instantiate(original, at, Quaternion::identity);
  b.driver = b.root->GetComponent<RagdollDriver>();
  b.bodies = b.root->GetComponentsInChildren<Rigidbody>();
  return b;
}

inline Body Build(Vector3 at) {
  Body b;
  WithTemplate([&](GameObject* original) { b = Instantiate(original, at); });
  return b;
}

// A row of `n` copies `spacing` apart along x on a floor, centred on the origin (the template is
// unloaded again; the copies stay).
inline std::vector<Body> BuildRow(int n, float spacing) {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(spacing * static_cast<float>(n) + 10, 1, 10));
  std::vector<Body> row;
  WithTemplate([&](GameObject* original) {
    for (int i = 0; i < n && original; i++)
      row.push_back(
          Instantiate(original, Vector3(spacing * static_cast<float>(i) - spacing * static_cast<float>(n) / 2, 0, 0)));
  });
  return row;
}

// How far apart the two ends of a joint are: its anchor on its own body and the connected anchor
// on the connected body. The ragdoll's joints lock all three linear axes, so this is their error.
inline float Separation(const ConfigurableJoint& j) {
  const Rigidbody* other = j.connectedBody();
  const Vector3 own = j.transform()->TransformPoint(j.anchor());
  const Vector3 connected = other ? other->transform()->TransformPoint(j.connectedAnchor()) : j.connectedAnchor();
  return (own - connected).magnitude();
}

inline float WorstSeparation(const std::vector<Body>& row) {
  float worst = 0;
  for (const Body& b : row)
    for (ConfigurableJoint* j : b.root->GetComponentsInChildren<ConfigurableJoint>())
      worst = std::max(worst, Separation(*j));
  return worst;
}

// The worst separation while `frames` frames of `step` run.
inline float WorstSeparationOver(const std::vector<Body>& row, int frames, float step) {
  float worst = 0;
  for (int i = 0; i < frames; i++) {
    FrameLoop::RunFrame(step);
    worst = std::max(worst, WorstSeparation(row));
  }
  return worst;
}

// Worst joint separation of a row standing (after settling) and after a shove of every torso.
struct StandAndPush {
  float atRest = 0;
  float afterPush = 0;
  float lowestHead = 1e9f;
};

inline constexpr float kPushImpulse = 30.0f;  // newton seconds on a 10 kg torso, sideways

inline StandAndPush RunStandAndPush(const std::vector<Body>& row, float step) {
  StandAndPush out;
  const int second = static_cast<int>(1.0f / step + 0.5f);
  FrameLoop::RunFrames(second, step);  // settle
  out.atRest = WorstSeparationOver(row, second, step);
  for (const Body& b : row)
    if (Rigidbody* torso = b.Part("Torso")) torso->AddForce(Vector3(kPushImpulse, 0, 0), ForceMode::Impulse);
  out.afterPush = WorstSeparationOver(row, second, step);
  for (const Body& b : row)
    if (Rigidbody* head = b.Part("Head")) out.lowestHead = std::min(out.lowestHead, head->transform()->position().y);
  return out;
}

// The authored values, for building the same ragdoll straight on Bullet.
struct Part {
  std::string name;
  int parent = -1;  // index of the connected body, -1 for the torso
  enum Shape { kBox, kSphere, kCapsule } shape = kBox;
  Vector3 size;  // box
  float radius = 0, height = 0;
  int direction = 1;
  Vector3 centre;  // in the ragdoll's frame, feet on y = 0
  float mass = 1;
  // The joint to the parent (in this part's frame), as authored.
  Vector3 anchor;
  ConfigurableJointMotion linear[3] = {};
  ConfigurableJointMotion angular[3] = {};
  float linearLimit = 0, lowX = 0, highX = 0, limitY = 0, limitZ = 0;  // metres, degrees
  JointDrive xDrive, yzDrive;
  Quaternion targetRotation = Quaternion::identity;
};

struct Description {
  std::vector<Part> parts;
  float uprightSpring = 0, uprightDamper = 0;
};

inline Description Describe(GameObject* root) {
  Description d;
  if (!root) return d;
  if (auto* driver = root->GetComponent<RagdollDriver>()) {
    d.uprightSpring = driver->uprightSpring;
    d.uprightDamper = driver->uprightDamper;
  }
  std::vector<GameObject*> objects;
  for (int i = 0; i < root->transform()->childCount(); i++)
    objects.push_back(root->transform()->GetChild(i)->gameObject());
  for (GameObject* go : objects) {
    Part p;
    p.name = go->name();
    p.centre = go->transform()->localPosition();
    if (auto* rb = go->GetComponent<Rigidbody>()) p.mass = rb->mass();
    if (auto* box = go->GetComponent<BoxCollider>()) {
      p.shape = Part::kBox;
      p.size = box->size();
    } else if (auto* sphere = go->GetComponent<SphereCollider>()) {
      p.shape = Part::kSphere;
      p.radius = sphere->radius();
    } else if (auto* capsule = go->GetComponent<CapsuleCollider>()) {
      p.shape = Part::kCapsule;
      p.radius = capsule->radius();
      p.height = capsule->height();
      p.direction = capsule->direction();
    }
    if (auto* j = go->GetComponent<ConfigurableJoint>()) {
      for (size_t k = 0; k < objects.size(); k++)
        if (j->connectedBody() && j->connectedBody()->gameObject() == objects[k]) p.parent = static_cast<int>(k);
      p.anchor = j->anchor();
      p.linear[0] = j->xMotion;
      p.linear[1] = j->yMotion;
      p.linear[2] = j->zMotion;
      p.angular[0] = j->angularXMotion;
      p.angular[1] = j->angularYMotion;
      p.angular[2] = j->angularZMotion;
      p.linearLimit = j->linearLimit.limit;
      p.lowX = j->lowAngularXLimit.limit;
      p.highX = j->highAngularXLimit.limit;
      p.limitY = j->angularYLimit.limit;
      p.limitZ = j->angularZLimit.limit;
      p.xDrive = j->angularXDrive;
      p.yzDrive = j->angularYZDrive;
      p.targetRotation = j->targetRotation;
    }
    d.parts.push_back(p);
  }
  return d;
}

}  // namespace ragdoll
