#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/IMediationSdk.h"

class Collider;

// A pickup that lends the player the alternate hero for the run, free or after a rewarded advert.
class RewardHeroAnpha : public Behaviour {
  CO_OBJECT(RewardHeroAnpha, Behaviour)
 public:
  bool free = false;
  bool isReward = true;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter(Collider* other) override;
  // Allows the advert offer again.
  void SetReward() { isReward = true; }

  static constexpr const char* kRewardedAdUnit = "rewarded_hero";

 private:
  Signal<const std::string&, const AdReward&, const AdInfo&>::Token _rewardToken;
  Signal<const std::string&, const AdError&, const AdInfo&>::Token _failToken;
  Signal<const std::string&, const AdInfo&>::Token _hiddenToken;
  bool _rewarded = false;

  static void LendHero();
  void OnRewarded();
  void OnFailed();
  void Disconnect();
};
