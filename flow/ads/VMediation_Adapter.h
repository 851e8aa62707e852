/*
 * Defines what the switcher needs from an advert SDK and keeps the caller's outcome actions on its
 * behalf. The caller stores a success and a failure action and then asks for the show; the derived
 * adapter later reports the outcome through the protected methods. Interstitial and rewarded
 * requests have separate pairs, so one kind does not disturb the other.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/services/AdTypes.h"

// An ad-mediation SDK as the switcher drives it: loading, showing and the outcome actions of the
// current interstitial and rewarded request (a new request replaces the previous pair).
class VMediation_Adapter : public Behaviour {
  CO_OBJECT(VMediation_Adapter, Behaviour)
 public:
  using Action = std::function<void()>;
  // Shared by the adapters. The MAX adapter reads it once, while setting up its banner after the
  // SDK has started, so a colour set later does not reach that banner.
  static inline AdColor bannerBackgroundColor{};
  static void ResetStatics();

  // Overwriting drops the earlier actions without calling either.
  void SetInterstitialActions(Action onSuccess, Action onFail) {
    _onRewardInterstitialSussess = std::move(onSuccess);
    _onRewardInterstitialFaild = std::move(onFail);
  }
  void SetRewardedActions(Action onSuccess, Action onFail) {
    _onRewardedVideoSuccess = std::move(onSuccess);
    _onRewardedVideoFail = std::move(onFail);
  }
  // True while at least one action of the pair is set; false again once an outcome has been
  // reported.
  bool HasInterstitialActions() const { return _onRewardInterstitialSussess || _onRewardInterstitialFaild; }
  bool HasRewardedActions() const { return _onRewardedVideoSuccess || _onRewardedVideoFail; }

  virtual void Init() = 0;
  virtual bool isShowInterBackupForVideoNotAvailable() const = 0;
  virtual void SetIsShowInterBackupForVideoNotAvailable(bool on) = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void CreatBanner() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& where, int maxLevel) = 0;
  virtual void onInterstitialReady() = 0;
  virtual bool rewardedVideoReady() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& where, int maxLevel) = 0;
  virtual void OnRewardedVideoCheck() = 0;

 protected:
  // Each runs the request's one outcome and forgets the pair, so no request ends twice.
  void InterstitialSucceeded() { Finish(_onRewardInterstitialSussess, _onRewardInterstitialFaild, true); }
  void InterstitialFailed() { Finish(_onRewardInterstitialSussess, _onRewardInterstitialFaild, false); }
  void RewardedSucceeded() { Finish(_onRewardedVideoSuccess, _onRewardedVideoFail, true); }
  // After a success has been reported this finds both actions empty and does nothing.
  void RewardedFailed() { Finish(_onRewardedVideoSuccess, _onRewardedVideoFail, false); }

 private:
  // Takes the pair by reference because it clears the members themselves.
  static void Finish(Action& success, Action& fail, bool succeeded);

  Action _onRewardInterstitialSussess;
  Action _onRewardInterstitialFaild;
  Action _onRewardedVideoSuccess;
  Action _onRewardedVideoFail;
};
