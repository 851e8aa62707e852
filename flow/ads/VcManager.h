#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

// The advert facade the game calls: it checks readiness, marks that a full-screen advert is about
// to show (so the return from it skips the app-open advert) and hands on the outcome actions.
// With nothing ready the failure action runs at once. The first facade stays for the
// application's life.
class VcManager : public Behaviour {
  CO_OBJECT(VcManager, Behaviour)
 public:
  using Action = std::function<void()>;
  static VcManager* Instance() { return instansce.get(); }
  static void ResetStatics();

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(Action callBackComplete, Action callBackFaild);
  void ShowRewardedVideo(Action callBackOnComplete, Action callBackFaild);
  void LoadInterstitial();
  void LoadRewardedVideo();
  bool IsInterstitial() const;
  bool IsRewardedVideo() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Ref<VcManager> instansce;
};
