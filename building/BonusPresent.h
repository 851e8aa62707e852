#pragma once
#include <memory>
#include <vector>

#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class FloorHolder;
class Rigidbody;
class SpriteRenderer;
class TextMesh;
class Texture2D;

// A gift box on an office floor: it floats toward the hero, counts down its last five seconds and
// vanishes after 25; touched, it gives what its flag says.
class BonusPresent : public Behaviour, public ICollectible {
  CO_OBJECT(BonusPresent, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  // The presents lying about, for the autoplay bot.
  static const std::vector<Ref<BonusPresent>>& All() { return _all; }
  static void ResetStatics();
  void Start() override;
  void Update() override;

  float CollectRange() override { return delay > 0.0f ? -1.0f : _collectRange; }
  bool ImmediatelyCollect() override { return true; }
  bool ReadyForCollection() override { return true; }
  void AddToListOfCollectingCharacters(CharacterMovement* character) override;
  void RemoveFromListOfCollectingCharacters(CharacterMovement* character) override;
  void Collect(CharacterMovement* character) override;

  void SetFloor(FloorHolder* floor);
  FloorHolder* Floor() const { return _floorHolder.get(); }
  float TimeRemaining() const { return _timeRemaining; }
  // Whole seconds shown during the countdown (4.6 s left shows 4).
  static int CountdownDigit(float timeRemaining);
  // The velocity change per second that floats a present toward a hero `d` away.
  static Vector3 Attraction(Vector3 d);

 private:
  bool _receivePromotion = true;
  bool _receiveMovePurge = false;
  bool _receiveMoveSwap = false;
  bool _receiveHealth = false;
  bool _receiveAmmo = false;
  bool _receiveOneAmmo = false;
  bool _receiveEnemies = false;
  bool _receiveBonusXP = false;
  bool _revivePlayer = false;
  float _timeRemaining = 25.0f;
  std::shared_ptr<Texture2D> _blankPresentSprite;
  std::shared_ptr<Texture2D> _starPresentSprite;
  bool _hasShownTimer = false;
  Ref<TextMesh> _text;
  Ref<SpriteRenderer> _renderer;
  Ref<Rigidbody> _rigidbody;
  Ref<FloorHolder> _floorHolder;
  bool _isAttractedToPlayer = true;
  float _collectRange = 1.0f;
  Ref<EffectSoundBank> _sound;
  float delay = 0.3f;
  bool check = false;

  static inline std::vector<Ref<BonusPresent>> _all;

  void Use(CharacterMovement* character);
  void Attract(float dt);
};
