/*
 * Runs the pickup along one of two paths, chosen by the free flag. A free pickup lends the hero on
 * first touch and destroys itself. Otherwise Start requests an advert, a touch shows it, and the
 * advert callbacks end in OnRewarded or OnFailed. The isReward flag is the gate between offers: a
 * touch closes it, and only a failed offer opens it again, after a pause.
 */
#include "building/RewardHeroAnpha.h"

#include "character/LayerMasks.h"
#include "character/SwitchHeroControl.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/Tween.h"
#include "progression/DataManager.h"

CO_REGISTER(RewardHeroAnpha, Behaviour) {}

void RewardHeroAnpha::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("free", free);
  v.Field("isReward", isReward);
}

void RewardHeroAnpha::Start() {
  // Only a player still on the default hero is offered the other one.
  if (DataManager::CurrentHero() != 0) {
    gameObject()->SetActive(false);
    return;
  }
  if (!free) Services::Mediation().LoadRewardedAd(kRewardedAdUnit);
}

// Does nothing when there is no hero or no SwitchHeroControl on it or its parents.
void RewardHeroAnpha::LendHero() {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (SwitchHeroControl* control = hero ? hero->GetComponentInParent<SwitchHeroControl>() : nullptr)
    control->SetHero(1, true, false);
}

void RewardHeroAnpha::OnTriggerEnter(Collider* other) {
  // The heroes' bodies carry the Player layer rather than the tag.
  if (!other || !(other->CompareTag("Player") || other->gameObject()->layer() == LayerMasks::kPlayerLayer)) return;
  if (free) {
    // Every body of the hero enters; one lending is enough.
    if (_rewarded) return;
    _rewarded = true;
    LendHero();
    Object::Destroy(gameObject());
    return;
  }
  if (!isReward) return;
  // Closed before the advert is shown, so the hero's other bodies entering the trigger cannot
  // start a second one.
  isReward = false;
  _rewarded = false;
  IMediationSdk& ads = Services::Mediation();
  // Drops handlers left from an earlier offer, so one advert event is not handled twice.
  Disconnect();
  _rewardToken =
      ads.rewarded.onAdReceivedReward.Connect([this](const std::string& unit, const AdReward&, const AdInfo&) {
        if (unit == kRewardedAdUnit) OnRewarded();
      });
  _failToken = ads.rewarded.onAdDisplayFailed.Connect([this](const std::string& unit, const AdError&, const AdInfo&) {
    if (unit == kRewardedAdUnit) OnFailed();
  });
  // Closing the advert without a reward counts as a failure; after a reward the flag keeps this
  // from reopening the offer.
  _hiddenToken = ads.rewarded.onAdHidden.Connect([this](const std::string& unit, const AdInfo&) {
    if (unit == kRewardedAdUnit && !_rewarded) OnFailed();
  });
  ads.ShowRewardedAd(kRewardedAdUnit);
}

void RewardHeroAnpha::OnRewarded() {
  _rewarded = true;
  Disconnect();
  LendHero();
  gameObject()->SetActive(false);
}

void RewardHeroAnpha::OnFailed() {
  Disconnect();
  // Requested at once, which gives the next advert 2.5 seconds to load before the offer reopens.
  Services::Mediation().LoadRewardedAd(kRewardedAdUnit);
  // The pickup may be gone by the time the offer comes back.
  Tweens::DelayedCall(2.5f, [self = Ref<RewardHeroAnpha>(this)] {
    if (self) self->SetReward();
  });
}

void RewardHeroAnpha::Disconnect() {
  _rewardToken = {};
  _failToken = {};
  _hiddenToken = {};
}
