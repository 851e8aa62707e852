#pragma once
#include <string>
#include <vector>

#include "engine/services/IAnalyticsSdk.h"

// The analytics SDK's stand-in: events are kept in memory and appended as JSON lines to
// analytics.jsonl in the persistent data folder.
class LocalAnalytics : public IAnalyticsSdk {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { _enabled = enabled; }
  bool collectionEnabled() const { return _enabled; }

  const std::vector<Event>& Events() const { return _events; }
  void ClearEvents() { _events.clear(); }

  // One line of the file: {"event": name, "params": {name: value, ...}} in parameter order.
  static std::string ToJsonLine(const Event& event);
  // The event's debug-log line: "analytics: name p1=v1 p2=v2".
  static std::string ToLogLine(const Event& event);
  static constexpr const char* kFileName = "analytics.jsonl";

 private:
  bool _enabled = true;
  bool _writeErrorReported = false;
  std::vector<Event> _events;
};
