#include "character/ResizePhysicsCharacter.h"

#include <algorithm>
#include <string>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(ResizePhysicsCharacter, Behaviour) {}

void ResizePhysicsCharacter::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_extraDamageFromSize", _extraDamageFromSize);
}

void ResizePhysicsCharacter::Awake() {
  _initialSize = transform()->localScale().x;
  _currentSize = _targetSize = _initialSize;
  _character = GetComponent<CharacterMovement>();
  _characterPhysics = GetComponent<CharacterPhysics>();
}

void ResizePhysicsCharacter::Start() {
  if (CharacterMovement* c = _character.get()) {
    _baseExtraHeight = c->ExtraHeight();
    if (Rigidbody* torso = c->Torso()) massF = torso->mass();
  }
}

void ResizePhysicsCharacter::Resize(float amount, float time) {
  _isResized = true;
  resizeTime = time;
  if (amount > 0) {
    _isOversized = true;
    _isDownsized = false;
    _resizeCount++;
  } else if (amount < 0) {
    _isDownsized = true;
    _isOversized = false;
    _resizeCount--;
  }
  _targetSize = std::max(_currentSize + amount, _initialSize * kSmallestSize);
  if (_joints.empty()) RecordBody();
  Debug::Log(" joints  " + std::to_string(_joints.size()));
}

int ResizePhysicsCharacter::GetExtraDamage() const {
  if (!_extraDamageFromSize) return 0;
  return _resizeCount <= 0 ? _resizeCount : 4 * _resizeCount;
}

// Our fighters hang every limb from the torso, so scaling the torso scales the whole body. The
// joints' connected anchors are fixed where they are now: the body is rebuilt at each new size, and
// an anchor configured automatically would be taken each time from wherever the limb hangs, so the
// joints' give under load would add up into a stretched body by the time the size returns.
void ResizePhysicsCharacter::RecordBody() {
  Transform* root = transform();
  for (ConfigurableJoint* joint : GetComponentsInChildren<ConfigurableJoint>(true)) {
    _joints.emplace_back(joint);
    _connectedAnchors.push_back(joint->connectedAnchor());
    joint->SetAutoConfigureConnectedAnchor(false);
  }
  for (int i = 0; i < root->childCount(); i++) {
    Transform* child = root->GetChild(i);
    if (!child->gameObject()->GetComponent<ConfigurableJoint>() &&
        !child->gameObject()->GetComponentInChildren<ConfigurableJoint>(true))
      continue;
    _scales.push_back(child->localScale());
    childTransforms.emplace_back(child);
  }
}

void ResizePhysicsCharacter::FixedUpdate() {
  if (!_isResized) return;
  const float dt = Time::deltaTime();
  resizeTime -= dt;
  const float rate = dt * _initialSize * 1.5f;
  if (resizeTime > 0.3f) {
    if (_currentSize == _targetSize) return;
    _currentSize = Mathf::MoveTowards(_currentSize, _targetSize, rate);
    Apply();
    return;
  }
  if (_currentSize == _initialSize) return;
  _currentSize = Mathf::MoveTowards(_currentSize, _initialSize, rate);
  Apply();
  if (_currentSize != _initialSize) return;
  _isDownsized = _isResized = _isOversized = false;
  _resizeCount = 0;
}

float ResizePhysicsCharacter::LowestFoot() const {
  const CharacterMovement* c = _character.get();
  const Transform* left = c ? c->LeftFootEnd() : nullptr;
  const Transform* right = c ? c->RightFootEnd() : nullptr;
  if (!left || !right) return 0;
  return std::min(left->position().y, right->position().y);
}

void ResizePhysicsCharacter::Apply() {
  const float extra = _currentSize - _initialSize;
  if (CharacterMovement* c = _character.get()) c->SetExtraHeight(_baseExtraHeight + extra);
  if (CharacterPhysics* p = _characterPhysics.get()) {
    p->SetExtraMaintainHeightHeight(extra);
    // A big body is twice as much stronger; a small one loses strength one for one.
    p->SetExtraStrength(extra > 0 ? 2.0f * extra : extra);
  }
  // The body scales about the torso; it is then moved so that its lower foot stays where it was,
  // or a growing fighter would push its feet into the floor and hop, and a shrinking one drop.
  const float feetBefore = LowestFoot();
  for (size_t i = 0; i < childTransforms.size(); i++)
    if (Transform* child = childTransforms[i].get()) child->SetLocalScale(_scales[i] * _currentSize);
  const float lift = feetBefore - LowestFoot();
  for (const Ref<Transform>& child : childTransforms)
    if (child) child->SetPosition(child->position() + Vector3(0, lift, 0));
  for (size_t i = 0; i < _joints.size(); i++) {
    ConfigurableJoint* joint = _joints[i].get();
    if (joint && !joint->autoConfigureConnectedAnchor()) joint->SetConnectedAnchor(_connectedAnchors[i]);
  }
  CharacterMovement* c = _character.get();
  Rigidbody* torso = c ? c->Torso() : nullptr;
  if (torso && !childTransforms.empty() && childTransforms[0])
    torso->SetMass(childTransforms[0]->localScale().z * massF);
}
