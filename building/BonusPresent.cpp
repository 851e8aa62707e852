/*
 * Carries a gift box from its first frame to its pickup or expiry. Update runs down the lifetime,
 * switches to the countdown look near the end, destroys the object at zero and until then pushes
 * the body toward the hero. Collect passes the collector to Use, which grants one reward, chosen
 * by the first set flag, and marks the present as spent. Awake and OnDestroy keep the static list
 * in step with the presents that exist.
 */
#include "building/BonusPresent.h"

#include <cmath>

#include "building/EnemySpawner.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/PauseMenuContoller.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(BonusPresent, Behaviour) {}
CO_RESET_STATICS(BonusPresent) { _all.clear(); }

namespace {
// Field visitors work on raw pointers, so this recovers shared ownership from the texture itself.
// It gives null for a null texture and for one that no shared_ptr owns.
std::shared_ptr<Texture2D> Shared(Texture2D* t) { return t ? t->weak_from_this().lock() : nullptr; }
}  // namespace

void BonusPresent::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_receivePromotion", _receivePromotion);
  v.Field("_receiveMovePurge", _receiveMovePurge);
  v.Field("_receiveMoveSwap", _receiveMoveSwap);
  v.Field("_receiveHealth", _receiveHealth);
  v.Field("_receiveAmmo", _receiveAmmo);
  v.Field("_receiveOneAmmo", _receiveOneAmmo);
  v.Field("_receiveEnemies", _receiveEnemies);
  v.Field("_receiveBonusXP", _receiveBonusXP);
  v.Field("_revivePlayer", _revivePlayer);
  v.Field("_timeRemaining", _timeRemaining);
  // The visitor gets a local raw pointer it may replace. The owning member is reassigned only if
  // that pointer changed, so a visitor that merely reads leaves ownership alone.
  Texture2D* blank = _blankPresentSprite.get();
  v.Field("_blankPresentSprite", blank);
  if (blank != _blankPresentSprite.get()) _blankPresentSprite = Shared(blank);
  Texture2D* star = _starPresentSprite.get();
  v.Field("_starPresentSprite", star);
  if (star != _starPresentSprite.get()) _starPresentSprite = Shared(star);
  v.Field("_hasShownTimer", _hasShownTimer);
  v.Field("_isAttractedToPlayer", _isAttractedToPlayer);
  v.Field("_collectRange", _collectRange);
  v.Field("_sound", _sound);
  v.Field("delay", delay);
}

void BonusPresent::Awake() {
  _text = Ref<TextMesh>(GetComponentInChildren<TextMesh>(true));
  if (_text) _text->gameObject()->SetActive(false);
  _renderer = Ref<SpriteRenderer>(GetComponentInChildren<SpriteRenderer>(true));
  if (_renderer && _starPresentSprite) _renderer->SetSprite(_starPresentSprite);
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // Entries whose Ref no longer resolves are dropped before this present is added, so the list
  // can't pile up dead ones.
  std::erase_if(_all, [](const Ref<BonusPresent>& p) { return !p; });
  _all.emplace_back(this);
}

void BonusPresent::OnDestroy() {
  std::erase_if(_all, [this](const Ref<BonusPresent>& p) { return !p || p.get() == this; });
}

void BonusPresent::SetFloor(FloorHolder* floor) { _floorHolder = Ref<FloorHolder>(floor); }

void BonusPresent::Start() {
  const LevelGenerator* generator = LevelGenerator::Instance();
  Debug::Log(std::string("BonusPresent Start: FloorHolder null? ") + (_floorHolder ? "False" : "True") +
             ", LevelGenerator.HasInstance?  " + (generator ? "True" : "False"));
  // A floor given through SetFloor wins; the lookup by height is only the fallback, and with no
  // generator the floor stays null.
  if (!_floorHolder && generator) _floorHolder = Ref<FloorHolder>(generator->GetFloor(transform()->position().y));
}

// The cast drops the fraction, so the last second shows 0. Times below zero are held at 0, because
// Update writes the text before it tests for expiry.
int BonusPresent::CountdownDigit(float timeRemaining) {
  return timeRemaining > 0.0f ? static_cast<int>(timeRemaining) : 0;
}

// Adds a pull of length 8 along `d` to an upward lift of 13, which grows to 29 when the hero is
// straight above. For d = (3, 4, 0) the length is 5, the pull (4.8, 6.4, 0) and the lift 13 + 16 *
// 4 / 5 = 25.8, giving (4.8, 32.2, 0). A zero distance returns zero and avoids the division.
Vector3 BonusPresent::Attraction(Vector3 d) {
  const float length = d.magnitude();
  if (length <= 0.0f) return Vector3();
  const float lift = d.y > 0.0f ? 13.0f + 16.0f * d.y / length : 13.0f;
  return d * (8.0f / length) + Vector3::up * lift;
}

void BonusPresent::Update() {
  const float dt = Time::deltaTime();
  _timeRemaining -= dt;
  if (_timeRemaining < 5.0f) {
    if (_renderer && _blankPresentSprite) _renderer->SetSprite(_blankPresentSprite);
    if (_text) {
      _text->gameObject()->SetActive(true);
      _text->SetText(std::to_string(CountdownDigit(_timeRemaining)));
    }
  }
  if (_timeRemaining <= 0.0f) {
    Object::Destroy(gameObject());
    return;
  }
  if (_isAttractedToPlayer) Attract(dt);
  // Until this runs out CollectRange answers -1. The attraction above doesn't wait for it.
  if (delay > 0.0f) delay -= dt;
}

void BonusPresent::Attract(float dt) {
  Rigidbody* body = _rigidbody.get();
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!body || !hero) return;
  const Vector3 at = transform()->position();
  // Floors are 4 units high, so y = 9.5 gives 2.375 and floor 2. A present on another floor than
  // the hero isn't pulled.
  if (static_cast<int>(at.y * 0.25f) != hero->Floor()) return;
  const Vector3 d = hero->Position() - at;
  if (std::abs(d.x) >= 4.0f) return;
  // VelocityChange ignores mass, so multiplying by dt turns the per-second rate into this frame's
  // share.
  body->AddForceAtPosition(Attraction(d) * dt, at + Vector3::up * 0.1f, ForceMode::VelocityChange);
}

void BonusPresent::AddToListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void BonusPresent::RemoveFromListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void BonusPresent::Collect(CharacterMovement* character) {
  // One effect per present, however many collectors reach it in a frame.
  if (check) return;
  Debug::LogDebug("present collected: " + gameObject()->name());
  Use(character);
  if (_sound) EffectSoundBankExtenstions::Play(_sound.get(), transform()->position());
}

// The flags are tested in order and the first one set decides. `_receivePromotion` defaults to
// true, so a present meant to give something else must have it turned off. A missing manager or
// character skips the reward, but the present is still used up.
void BonusPresent::Use(CharacterMovement* character) {
  if (_receivePromotion) {
    if (auto* experience = Experience::Instance()) experience->ReceivePromotion(false);
  } else if (_receiveMovePurge || _receiveMoveSwap) {
    // Refused while the menu is open or with no second move to act on: used up all the same.
    auto* menu = PauseMenuContoller::Instance();
    const auto action = _receiveMovePurge ? UpgradeScreenStates::Purge : UpgradeScreenStates::Swap;
    if (!menu || !menu->OpenForMoveAction(action)) Debug::LogDebug("purge or swap present: nothing to act on");
  } else if (_receiveHealth) {
    if (Health* health = character ? character->GetHealth() : nullptr) health->ReceiveHealing1(1.0f);
  } else if (_receiveAmmo) {
    if (auto* moves = MoveManager::Instance(); moves && character) moves->ReloadAmmo(character->PlayerNumber());
  } else if (_receiveOneAmmo) {
    // Tops up each move that is below its maximum by one call and leaves full ones alone, unlike
    // the branch above, which reloads by player number.
    if (MoveListObject* list = character ? character->MoveList() : nullptr)
      for (MoveObject& move : list->moves)
        if (move.currentAmmo < move.maxAmmo) move.ReloadOneAmmo();
  } else if (_receiveEnemies) {
    Debug::Log(std::string("Spawn bonus wav e ") + (_floorHolder ? "True" : "False"));
    if (auto* spawner = EnemySpawner::Instance()) spawner->SpawnBonusWave(_floorHolder.get(), 5);
  } else if (_receiveBonusXP) {
    if (auto* experience = Experience::Instance()) experience->AddExperience(50);
  } else {
    // With none of the tested flags set the present is not used up: `check` stays false and the
    // object remains.
    return;
  }
  // Set before the destroy request, so another Collect on this present returns at once.
  check = true;
  Object::Destroy(gameObject());
}
