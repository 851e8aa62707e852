#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/PersistentData.h"
#include "engine/services/Reachability.h"
#include "engine/services/Services.h"
#include "support/TempDir.h"

namespace {
// Parses line by line, so an event spread over several lines would throw. The ordered type keeps
// keys as written, which the parameter order check depends on.
std::vector<nlohmann::ordered_json> Lines(const std::string& file) {
  std::vector<nlohmann::ordered_json> out;
  std::istringstream in(TempDir::Read(file));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}
}  // namespace

TEST(ServicesAnalytics, EventsAreKeptAndAppendedAsJsonLines) {
  TempDir dir;
  ASSERT_TRUE(PersistentData::SetDataDir(dir.path()));
  Services::Reset(LocalAdSettings{});
  IAnalyticsSdk& sdk = Services::Analytics();
  sdk.LogEvent(IAnalyticsSdk::kEventAppOpen);
  sdk.LogEvent("level_pass", {{"level_pass_ingame", 3.0}});
  // Parameter values are held in a variant, so text is wrapped in std::string to pick that
  // alternative explicitly.
  sdk.LogEvent("ad_impression", {{"ad_platform", std::string("LocalMediation")},
                                 {"ad_source", std::string("LocalNetwork")},
                                 {"ad_unit_name", std::string("inter")},
                                 {"ad_format", std::string("INTER")},
                                 {"value", 0.012},
                                 {"currency", std::string("USD")}});
  // Events logged while collection is off are dropped, not queued: five calls leave four events.
  sdk.SetAnalyticsCollectionEnabled(false);
  sdk.LogEvent("TapToPlay");
  sdk.SetAnalyticsCollectionEnabled(true);
  // The byte 0xFF is never valid in UTF-8, and nlohmann's default dump throws on it, so the writer
  // has to cope with such names.
  sdk.LogEvent(std::string("bad \xff name"));

  auto& events = Services::LocalAnalyticsSdk().Events();
  ASSERT_EQ(events.size(), 4u) << "nothing is kept while collection is off";
  EXPECT_EQ(events[1].name, "level_pass");
  EXPECT_EQ(std::get<double>(events[1].parameters[0].value), 3.0);

  auto lines = Lines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "app_open");
  EXPECT_TRUE(lines[0]["params"].empty());
  EXPECT_EQ(lines[1]["params"]["level_pass_ingame"], 3.0);
  std::vector<std::string> order;
  for (auto& [key, value] : lines[2]["params"].items()) order.push_back(key);
  EXPECT_EQ(order,
            (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  EXPECT_EQ(lines[2]["params"]["value"], 0.012);
  EXPECT_EQ(lines[2]["params"]["currency"], "USD");
  EXPECT_TRUE(lines[3]["event"].is_string()) << "bad text still gives a valid line";
  PersistentData::UseDefaultDir();
}

TEST(ServicesAnalytics, ReachabilityIsASwitch) {
  EXPECT_TRUE(Reachability::IsReachable());
  Reachability::Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(Reachability::IsReachable());
  Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Reachability::IsReachable());
  // Leaves the switch reachable, as the first expectation found it.
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
}
