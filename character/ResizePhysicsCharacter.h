#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterPhysics;
class ConfigurableJoint;
class Transform;

// Grows or shrinks the whole fighter for a while (a swelling move's animation event), then brings
// it back to its own size. The size scales the jointed body, lifts the standing height and the
// ground probes, strengthens a big body's drives (weakens a small one's) and adds damage.
class ResizePhysicsCharacter : public Behaviour {
  CO_OBJECT(ResizePhysicsCharacter, Behaviour)
 public:
  // A size never shrinks below this share of the fighter's own: the body would fold into nothing.
  static constexpr float kSmallestSize = 0.25f;

  void Fields(FieldVisitor& v) override;

  bool IsResized() const { return _isResized; }
  float InitialSize() const { return _initialSize; }
  float CurrentSize() const { return _currentSize; }
  float TargetSize() const { return _targetSize; }
  float ResizeTime() const { return resizeTime; }
  void SetExtraDamageFromSize(bool on) { _extraDamageFromSize = on; }
  bool IsOversized() const { return _isResized && _isOversized; }
  bool IsDownsized() const { return _isResized && _isDownsized; }
  // Adds `amount` to the present size, held for `time` seconds before it returns.
  void Resize(float amount, float time);
  // 4 per net grow, -1 per net shrink; 0 when size adds no damage.
  int GetExtraDamage() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool _extraDamageFromSize = true;
  bool _isResized = false;
  bool _isOversized = false;
  bool _isDownsized = false;
  // Seconds left before the size starts returning.
  float resizeTime = 0.0f;
  float _initialSize = 1.0f;
  float _currentSize = 1.0f;
  float _targetSize = 1.0f;
  // Grows minus shrinks since the last full return.
  int _resizeCount = 0;
  Ref<CharacterMovement> _character;
  Ref<CharacterPhysics> _characterPhysics;
  // Recorded at the first resize: every joint of the body with its connected anchor, and the
  // root's children that hold the jointed body (the torso, which every limb hangs from) with their
  // local scales.
  std::vector<Ref<ConfigurableJoint>> _joints;
  std::vector<Vector3> _connectedAnchors;
  std::vector<Vector3> _scales;
  std::vector<Ref<Transform>> childTransforms;
  float massF = 1.0f;

  void RecordBody();
  void Apply();
  // World height of the lower foot end (0 without feet).
  float LowestFoot() const;
  // The ground probes' length as authored, which the size adds to.
  float _baseExtraHeight = 0.0f;
};
