// A static registered with CO_RESET_STATICS is put back by the engine's reset between tests, and
// every registration runs, in the order made.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/base/TypeInfo.h"

namespace {
std::string& Order() {
  static std::string order;
  return order;
}
}  // namespace

struct FirstCounter {
  static inline int count = 3;
  static void ResetStatics();
};
CO_RESET_STATICS(FirstCounter) {
  count = 3;
  Order() += "first ";
}

struct SecondCounter {
  static inline float level = 0.5f;
  static void ResetStatics();
};
CO_RESET_STATICS(SecondCounter) {
  level = 0.5f;
  Order() += "second ";
}

namespace {
TEST(StaticResetTest, RegisteredStaticsAreBackToTheirStartAfterTheEngineReset) {
  FirstCounter::count = 11;
  SecondCounter::level = -2.0f;
  Order().clear();
  Engine::ResetForTests();
  EXPECT_EQ(FirstCounter::count, 3);
  EXPECT_EQ(SecondCounter::level, 0.5f);
  EXPECT_EQ(Order(), "first second ");
}
}  // namespace
