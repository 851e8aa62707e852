/*
 * Fills a config from JSON text in two stages: the text is parsed into a document, then the known
 * keys are read and checked for type. Unknown keys are ignored and the first wrong type ends the
 * reading.
 */
#include "flow/ads/VMediation_Config.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"

bool VMediation_Config::Parse(const std::string& text, config& out, std::string& error) {
  using json = nlohmann::ordered_json;
  json doc;
  if (Status parsed = JsonFields::Parse(text, "mediation config", doc); !parsed) {
    error = parsed.message;
    return false;
  }
  if (!doc.is_object()) {
    error = "mediation config: not a JSON object";
    return false;
  }
  // Work goes on in a copy of the caller's values: a key the text lacks keeps its earlier value,
  // and an error halfway leaves `out` untouched.
  config next = out;
  if (auto it = doc.find("enableLogData4Game"); it != doc.end()) {
    if (!it->is_boolean()) {
      error = "mediation config: \"enableLogData4Game\" must be true or false";
      return false;
    }
    next.enableLogData4Game = it->get<bool>();
  }
  if (auto max = doc.find("max"); max != doc.end()) {
    if (!max->is_object()) {
      error = "mediation config: \"max\" is not an object";
      return false;
    }
    // Each pair ties a JSON key to the member it fills, so another text field needs only another
    // pair.
    for (auto [name, slot] : {std::pair{"MaxSdkKey", &next.max.MaxSdkKey},
                              std::pair{"RewardedInterstitialAdUnitId", &next.max.RewardedInterstitialAdUnitId},
                              std::pair{"MRecAdUnitId", &next.max.MRecAdUnitId}}) {
      auto it = max->find(name);
      if (it == max->end()) continue;
      if (!it->is_string()) {
        error = std::string("mediation config: \"") + name + "\" must be a text";
        return false;
      }
      *slot = it->get<std::string>();
    }
  }
  out = next;
  return true;
}
