#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

// The one persistent holder through which the game sends its analytics events. The first holder
// created stays and sends the app-open event once per launch; a later one removes itself.
// Sending needs no holder, so a scene started on its own still reports.
class FirebaseInit : public Behaviour {
  CO_OBJECT(FirebaseInit, Behaviour)
 public:
  static FirebaseInit* Instance() { return instance.get(); }
  static void ResetStatics();

  // The event with no parameter, always.
  static void PostEventCustom(const std::string& content);
  // The event with one parameter, only while the internet is reachable (dropped, not queued).
  static void LogEventParams(const std::string& EventName, const std::string& parameterName,
                             const std::string& parameterValue);
  static void LogEventParams(const std::string& EventName, const std::string& parameterName, double parameterValue);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Ref<FirebaseInit> instance;
  // Once per launch, across resets of the scenes.
  static inline bool _appOpenSent = false;
};
