/*
 * Turns text into advert settings, either from a one-word mode that sets every format alike or
 * from the "local" object of a JSON config. Both routes rely on ParseAvailability for the
 * availability words. Both also check before they store, so a rejected text leaves the settings as
 * they were.
 */
#include "engine/services/LocalAdSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"

bool LocalAdSettings::ParseAvailability(const std::string& text, AdFormatSetting& out) {
  if (text == "ready") {
    out = {AdAvailability::Ready, -1};
    return true;
  }
  if (text == "none") {
    out = {AdAvailability::NotReady, -1};
    return true;
  }
  if (text == "fail") {
    out = {AdAvailability::Failing, -1};
    return true;
  }
  // The length limits allow one to six digits, so the largest count is 999999 and the sum below
  // cannot overflow an int. "fail:" and "fail:1234567" are both rejected.
  if (text.rfind("fail:", 0) == 0 && text.size() > 5 && text.size() <= 11) {
    int count = 0;
    for (size_t i = 5; i < text.size(); i++) {
      if (text[i] < '0' || text[i] > '9') return false;
      count = count * 10 + (text[i] - '0');
    }
    // "fail:3" gives Failing with 3, while "fail:0" has no failure to serve and becomes Ready.
    out = {count == 0 ? AdAvailability::Ready : AdAvailability::Failing, count};
    return true;
  }
  return false;
}

bool LocalAdSettings::ApplyMode(const std::string& mode, std::string& error) {
  AdFormatSetting s;
  if (mode != "ready" && mode != "none" && mode != "fail") {
    error = "--ads: expected ready, none or fail, got \"" + mode + "\"";
    return false;
  }
  // The result can be ignored because the check above lets through only words that parse. That
  // check also keeps "fail:K" out of this route.
  ParseAvailability(mode, s);
  interstitial = rewarded = banner = appOpen = s;
  return true;
}

bool LocalAdSettings::ApplyConfigText(const std::string& text, std::string& error, const std::string& source) {
  using json = nlohmann::ordered_json;
  json doc;
  if (Status parsed = JsonFields::Parse(text, source, doc); !parsed) {
    error = parsed.message;
    return false;
  }
  if (!doc.is_object()) {
    error = source + ": not a JSON object";
    return false;
  }
  auto found = doc.find("local");
  // A config without a "local" object is valid and changes nothing.
  if (found == doc.end()) return true;
  if (!found->is_object()) {
    error = source + ": \"local\" is not an object";
    return false;
  }
  // All members are read into a copy that replaces the settings at the end, so an error halfway
  // through cannot leave them partly changed.
  LocalAdSettings next = *this;
  const json& local = *found;
  auto format = [&](const char* name, AdFormatSetting& slot) {
    auto it = local.find(name);
    if (it == local.end()) return true;
    if (!it->is_string() || !ParseAvailability(it->get<std::string>(), slot)) {
      error = source + ": \"" + name + "\" must be ready, none, fail or fail:K";
      return false;
    }
    return true;
  };
  auto seconds = [&](const char* name, double& slot) {
    auto it = local.find(name);
    if (it == local.end()) return true;
    // The type test has to come first, since get<double> throws on a value that is not a number.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
      error = source + ": \"" + name + "\" must be a number of at least 0";
      return false;
    }
    slot = it->get<double>();
    return true;
  };
  // The chain stops at the first bad member, so the error names that one only. Revenues share the
  // rule for seconds: finite and not negative.
  if (!format("interstitial", next.interstitial) || !format("rewarded", next.rewarded) ||
      !format("banner", next.banner) || !format("appOpen", next.appOpen) || !seconds("loadDelay", next.loadDelay) ||
      !seconds("outcomeDelay", next.outcomeDelay) || !seconds("rewardAfter", next.rewardAfter) ||
      !seconds("interstitialRevenue", next.interstitialRevenue) || !seconds("rewardedRevenue", next.rewardedRevenue) ||
      !seconds("bannerRevenue", next.bannerRevenue) || !seconds("appOpenRevenue", next.appOpenRevenue))
    return false;
  if (auto it = local.find("networkName"); it != local.end()) {
    if (!it->is_string()) {
      error = source + ": \"networkName\" must be a text";
      return false;
    }
    next.networkName = it->get<std::string>();
  }
  *this = next;
  return true;
}
