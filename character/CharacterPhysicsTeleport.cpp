// CharacterPhysics: moving the whole body at once (lifts, chairs, spawn points).
#include "character/CharacterPhysics.h"

#include "character/FollowAnimation.h"
#include "character/LegCorrection.h"
#include "character/MaintainHeight.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"

namespace {
// The bodies hang under a temporary holder at the torso; moving and turning the holder carries the
// whole body rigidly, and the bodies go back under the root afterwards.
class RotationHolder {
 public:
  RotationHolder(Transform* root, const std::vector<Ref<Rigidbody>>& bodies, const Rigidbody* torso, bool stopMotion)
      : _root(root), _bodies(bodies) {
    _holder = GameObject::Create("rotationHolder", root->gameObject()->scene());
    // The torso's scene pose: after an earlier move in the same frame the simulation has not caught up.
    const Transform* t = torso->transform();
    _holder->transform()->SetPositionAndRotation(t->position(), t->rotation());
    for (const Ref<Rigidbody>& rb : _bodies) {
      if (!rb) continue;
      Transform* t = rb->transform();
      if (t->parent() == _root) {
        _siblings.push_back({t, t->GetSiblingIndex()});
        t->SetParent(_holder->transform(), true);
      }
      if (stopMotion) {
        rb->SetVelocity(Vector3::zero);
        rb->SetAngularVelocity(Vector3::zero);
      }
    }
  }
  ~RotationHolder() {
    // Back in their old places, so the hierarchy reads as before.
    for (auto it = _siblings.rbegin(); it != _siblings.rend(); ++it) {
      if (it->transform->parent() != _holder->transform()) continue;
      it->transform->SetParent(_root, true);
      it->transform->SetSiblingIndex(it->index);
    }
    Object::Destroy(_holder);
  }
  Transform* transform() const { return _holder->transform(); }

 private:
  struct Sibling {
    Transform* transform;
    int index;
  };
  Transform* _root;
  const std::vector<Ref<Rigidbody>>& _bodies;
  GameObject* _holder = nullptr;
  std::vector<Sibling> _siblings;
};
}  // namespace

void CharacterPhysics::TeleportPosition(Vector3 teleportDiff, bool stopMotion) {
  Rigidbody* torso = Torso();
  if (!torso) return;
  {
    RotationHolder holder(transform(), _rigidbodies, torso, stopMotion);
    Transform* h = holder.transform();
    h->SetPosition(h->position() + teleportDiff);
  }
  ReanchorLegCorrection();
}

void CharacterPhysics::ReanchorLegCorrection() {
  if (LegCorrection* l = _legCorrection.get(); l && l->enabled()) l->Anchor();
}

void CharacterPhysics::TeleportPosition(float depth, bool stopMotion) {
  _rigidbodies = rigidbodies;
  Rigidbody* torso = Torso();
  if (!torso) return;
  {
    RotationHolder holder(transform(), _rigidbodies, torso, stopMotion);
    Transform* h = holder.transform();
    Vector3 p = h->position();
    p.z = depth;
    h->SetPosition(p);
  }
  ReanchorLegCorrection();
}

void CharacterPhysics::TeleportToPosition(Quaternion rotation, Vector3 position, bool stopMotion) {
  Rigidbody* torso = Torso();
  if (!torso) return;
  const Vector3 c = torso->transform()->TransformPoint(torso->centerOfMass());
  const Quaternion torsoRotation = torso->transform()->rotation();
  {
    RotationHolder holder(transform(), _rigidbodies, torso, stopMotion);
    Transform* h = holder.transform();
    // Turned by the difference between the asked rotation and the torso's, so the torso ends at
    // exactly `rotation` (turning by torso x inverse(asked) would double a yaw error instead).
    h->SetRotation(rotation * Quaternion::Inverse(torsoRotation) * h->rotation());
    h->SetPosition(h->position() + (position - c));
  }
  for (FollowAnimation* f : gameObject()->GetComponentsInChildren<FollowAnimation>(true)) f->SnapToRotation();
  ReanchorLegCorrection();
}
