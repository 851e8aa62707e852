#pragma once
#include <string>
#include <variant>
#include <vector>

// One named parameter of an analytics event: a text or a double.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

// The analytics SDK as the game calls it.
class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;
  // The SDK's standard event for an app start.
  static constexpr const char* kEventAppOpen = "app_open";

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // While off, events are dropped.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};
