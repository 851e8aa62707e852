/*
 * Sends each event to three places: the debug log, a line appended to the file, and the list in
 * memory. While collection is disabled an event reaches none of them.
 */
#include "engine/services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"

void LocalAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!_enabled) return;
  Event event{name, parameters};
  Debug::LogDebug(ToLogLine(event));
  Status written = Files::AppendText(PersistentData::PathOf(kFileName), ToJsonLine(event) + "\n");
  // Only the first failed write is reported, which keeps a lasting file problem from flooding the
  // log. The event is still kept in memory.
  if (!written && !_writeErrorReported) {
    _writeErrorReported = true;
    Debug::LogError("analytics: " + written.message);
  }
  _events.push_back(std::move(event));
}

std::string LocalAnalytics::ToLogLine(const Event& event) {
  std::string line = "analytics: " + event.name;
  for (auto& p : event.parameters) {
    line += " " + p.name + "=";
    if (auto* text = std::get_if<std::string>(&p.value)) line += *text;
    else line += nlohmann::json(std::get<double>(p.value)).dump();
  }
  return line;
}

std::string LocalAnalytics::ToJsonLine(const Event& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Assigning by name means a repeated parameter keeps its last value here: a=1 then a=2 is
  // written as one "a" with 2.0, while ToLogLine prints both.
  for (auto& p : event.parameters) {
    if (auto* text = std::get_if<std::string>(&p.value)) params[p.name] = *text;
    else params[p.name] = std::get<double>(p.value);
  }
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["params"] = std::move(params);
  // Texts come from the game; bad UTF-8 must not stop the line from being written.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
