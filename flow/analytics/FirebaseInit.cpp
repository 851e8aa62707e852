/*
 * Forwards events to the analytics service and keeps one object alive across scenes to open the
 * session. Awake settles which object stays and logs the app-open event, then Start turns
 * collection on. The static senders use no instance state.
 */
#include "flow/analytics/FirebaseInit.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Reachability.h"
#include "engine/services/Services.h"

CO_REGISTER(FirebaseInit, Behaviour) {}
CO_RESET_STATICS(FirebaseInit) {
  instance = nullptr;
  _appOpenSent = false;
}

void FirebaseInit::Awake() {
  if (instance && instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  instance = Ref<FirebaseInit>(this);
  GameObject::DontDestroyOnLoad(gameObject());
  // The flag is static, so a new holder made after the first was destroyed does not log the event
  // again.
  if (!_appOpenSent) {
    _appOpenSent = true;
    Services::Analytics().LogEvent(IAnalyticsSdk::kEventAppOpen);
  }
}

void FirebaseInit::Start() {
  // The test keeps a duplicate that Awake rejected from acting here.
  if (instance.get() == this) Services::Analytics().SetAnalyticsCollectionEnabled(true);
}

// Only the current holder clears the reference; a rejected duplicate leaves it alone.
void FirebaseInit::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void FirebaseInit::PostEventCustom(const std::string& content) { Services::Analytics().LogEvent(content); }

void FirebaseInit::LogEventParams(const std::string& EventName, const std::string& parameterName,
                                  const std::string& parameterValue) {
  if (!Reachability::IsReachable()) return;
  Services::Analytics().LogEvent(EventName, {{parameterName, parameterValue}});
}

void FirebaseInit::LogEventParams(const std::string& EventName, const std::string& parameterName,
                                  double parameterValue) {
  if (!Reachability::IsReachable()) return;
  Services::Analytics().LogEvent(EventName, {{parameterName, parameterValue}});
}
