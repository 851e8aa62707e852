#include <gtest/gtest.h>

#include "engine/anim/AnimationEvents.h"
#include "support/AssetTest.h"

namespace {
using AnimEventAssets = AssetTest;

// With no resolver set by the game, event arguments are found through the asset loader.
TEST_F(AnimEventAssets, DefaultLookupFindsDataAssetsAndTemplatesAndWarnsOnceForMissingOnes) {
  LogCapture log;
  auto* punch = dynamic_cast<TestAsset*>(AnimationEvents::ResolveAsset("Data/Punch"));
  ASSERT_NE(punch, nullptr);
  EXPECT_EQ(punch->label, "Punch");
  EXPECT_EQ(AnimationEvents::ResolveAsset("Data/Punch"), punch);  // the loaded asset, not a copy
  auto* bullet = dynamic_cast<GameObject*>(AnimationEvents::ResolveAsset("Templates/Bullet"));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->name(), "Bullet");
  EXPECT_EQ(AnimationEvents::ResolveAsset("Data/Nothing"), nullptr);
  EXPECT_EQ(AnimationEvents::ResolveAsset("Data/Nothing"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "event asset 'Data/Nothing' not found"), 1);
}
}  // namespace
