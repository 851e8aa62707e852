// A stamp's or quake's dust: one puff per unit of x along the floor that holds the point, the
// outer ones later and slower, so the dust runs outward as a wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/ShockwaveDustPuff.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ObjectQueries.h"
#include "presentation/EffectsController.h"
#include "support/EngineTest.h"

namespace {
class EarthquakeEffectsTest : public EngineTest {};

TEST_F(EarthquakeEffectsTest, DustPuffsRunOutwardAlongTheFloorOfThePoint) {
  LogCapture log;
  EffectsController* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
  effects->earthquakeDust = Ref<GameObject>(Resources::Load<GameObject>("Templates/Effects/EarthquakeDust"));
  ASSERT_TRUE(effects->earthquakeDust);
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << "the dust template loads whole";

  // A point on the second floor (y 4 to 8), two units each way.
  effects->StampEffects(nullptr, Vector3(10, 6.5f, 0), 2.0f);
  std::vector<ShockwaveDustPuff*> puffs = FindObjectsOfType<ShockwaveDustPuff>();
  std::sort(puffs.begin(), puffs.end(), [](const ShockwaveDustPuff* a, const ShockwaveDustPuff* b) {
    return a->transform()->position().x < b->transform()->position().x;
  });
  ASSERT_EQ(puffs.size(), 5u);
  struct Want {
    float x, speedM, delay;
  };
  const Want want[] = {{8, 0.8f, 0.1f}, {9, 0.9f, 0.025f}, {10, 1.0f, 0.0f}, {11, 0.9f, 0.025f}, {12, 0.8f, 0.1f}};
  for (size_t i = 0; i < puffs.size(); i++) {
    SCOPED_TRACE(i);
    const Vector3 at = puffs[i]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, want[i].x);
    EXPECT_FLOAT_EQ(at.y, 4.0f);
    EXPECT_FLOAT_EQ(at.z, -0.5f);
    EXPECT_NEAR(puffs[i]->speedM, want[i].speedM, 1e-5f);
    EXPECT_NEAR(puffs[i]->delay, want[i].delay, 1e-5f);
  }
}
}  // namespace
