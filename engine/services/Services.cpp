/*
 * Owns the one set of local advert and analytics services and hands out references to its parts.
 * The set is built on first use from the packaged config, or replaced outright by Reset. The frame
 * loop drives it through RunFrame, which passes real time to the display while attached. Whether a
 * window exists is kept outside the set, so a newly built one picks it up.
 */
#include "engine/services/Services.h"

#include <memory>

#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "engine/services/LocalAdScreen.h"
#include "engine/time/Time.h"

namespace {
bool g_windowPresent = false;
bool g_attached = false;

// The order of members matters: mediation and appOpen take a reference to display when
// constructed, so display must come before them and is destroyed after them.
struct Stack {
  LocalAdSettings settings;
  LocalAdDisplay display;
  LocalMediationSdk mediation{display};
  LocalAppOpenSdk appOpen{display};
  LocalAnalytics analytics;

  explicit Stack(const LocalAdSettings& s) : settings(s) { Apply(); }
  void Apply() {
    display.SetDelays(settings.outcomeDelay, settings.rewardAfter);
    display.SetWindowPresent(g_windowPresent);
    mediation.Configure(settings);
    appOpen.Configure(settings);
  }
};

std::unique_ptr<Stack>& Holder() {
  static std::unique_ptr<Stack> stack;
  return stack;
}

Stack& S() {
  auto& stack = Holder();
  // The holder is still empty while the config is read, so PackagedAdSettings must not use an
  // accessor that comes back here.
  if (!stack) stack = std::make_unique<Stack>(Services::PackagedAdSettings());
  return *stack;
}
}  // namespace

LocalAdSettings Services::PackagedAdSettings() {
  LocalAdSettings settings;
  std::string text;
  const std::string file = Services::MediationConfigPath();
  Status read = Files::ReadAllText(file, text, JsonFields::kMaxFileBytes);
  if (!read) {
    Debug::LogWarning("ads: " + read.message + "; using default advert settings");
    return settings;
  }
  std::string error;
  // A failed parse changes nothing, so the settings returned below are still the defaults.
  if (!settings.ApplyConfigText(text, error, file))
    Debug::LogError("ads: " + error + "; using default advert settings");
  return settings;
}

IMediationSdk& Services::Mediation() { return S().mediation; }
IAppOpenAdSdk& Services::AppOpenAds() { return S().appOpen; }
IAnalyticsSdk& Services::Analytics() { return S().analytics; }
LocalMediationSdk& Services::LocalMediation() { return S().mediation; }
LocalAppOpenSdk& Services::LocalAppOpen() { return S().appOpen; }
LocalAdDisplay& Services::AdDisplay() { return S().display; }
LocalAnalytics& Services::LocalAnalyticsSdk() { return S().analytics; }
const LocalAdSettings& Services::AdSettings() { return S().settings; }

bool Services::ConfigureAds(const std::string& mode, std::string* error) {
  Stack& s = S();
  // Starting from the current settings keeps delays, revenues and the network name; the mode
  // replaces only the availability of the formats.
  LocalAdSettings next = s.settings;
  std::string why;
  if (!next.ApplyMode(mode, why)) {
    if (error) *error = why;
    return false;
  }
  s.settings = next;
  // Reconfigures the services in place, so references held by callers stay valid. The failure
  // countdowns start over.
  s.Apply();
  return true;
}

void Services::Pump(double realNow) {
  // Asks the holder rather than S(), so that pumping never builds the services just to find
  // nothing to do.
  if (Holder()) Holder()->display.Pump(realNow);
}

void Services::AttachToFrameLoop(bool window) {
  g_attached = true;
  // Without a window the services are still pumped each frame, but adverts are neither drawn nor
  // closed by input.
  if (window) LocalAdScreen::Attach();
}

void Services::DetachFromFrameLoop() {
  g_attached = false;
  LocalAdScreen::Detach();
}

void Services::RunFrame() {
  if (g_attached) Pump(Time::realtimeSinceStartupAsDouble());
}

void Services::SetWindowPresent(bool present) {
  g_windowPresent = present;
  if (Holder()) Holder()->display.SetWindowPresent(present);
}

void Services::Reset(const LocalAdSettings& settings) {
  LocalAdSettings copy = settings;  // it may be the settings of the stack that goes
  // The old services go before the new ones are built, so references obtained earlier must be
  // fetched again after a reset.
  Holder().reset();
  Holder() = std::make_unique<Stack>(copy);
}

std::string Services::MediationConfigPath() { return Resources::Root() + "/Text/" + kMediationConfigAsset + ".json"; }
