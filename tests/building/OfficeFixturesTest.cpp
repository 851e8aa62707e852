// Office fixtures: the cooler's sips, the colour light's order, posters.
#include "building/LightColorSwitcher.h"
#include "building/Poster.h"
#include "building/WaterCooler.h"
#include "character/ImpactSounds.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/PropsTestAccess.h"

namespace {
class OfficeFixturesTest : public EngineTest {
 protected:
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60);
  }
};
}  // namespace

// Two of three sips left: two uses empty it (a third of a tank, then none) and a third is refused.
TEST_F(OfficeFixturesTest, ACoolerRunsDryAfterItsSips) {
  GameObject* go = GameObject::Create("Cooler");
  go->SetActive(false);
  auto* cooler = go->AddComponent<WaterCooler>();
  PropsTestAccess::SetCooler(cooler, 3, 2);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(cooler->TargetWaterLevel(), 2.0f / 3.0f);
  ASSERT_TRUE(cooler->CanUse());
  cooler->Use(nullptr);
  EXPECT_FLOAT_EQ(cooler->TargetWaterLevel(), 1.0f / 3.0f);
  cooler->Use(nullptr);
  EXPECT_FLOAT_EQ(cooler->TargetWaterLevel(), 0.0f);
  EXPECT_FALSE(cooler->CanUse());
  cooler->Use(nullptr);
  EXPECT_FLOAT_EQ(cooler->TargetWaterLevel(), 0.0f);
  // The shown level eases down to the empty tank.
  Frames(240);
  EXPECT_LT(cooler->WaterLevel(), 0.04f);
}

// Three colours starting at offset 1: the first change shows colour 2, then 0, 1, 2.
TEST_F(OfficeFixturesTest, AColourLightStepsThroughItsColoursFromItsOffset) {
  GameObject* go = GameObject::Create("Party Light");
  auto* light = go->AddComponent<Light>();
  auto* s = go->AddComponent<LightColorSwitcher>();
  const std::vector<Color> colours = {Color::red, Color::green, Color::blue};
  PropsTestAccess::SetColours(s, colours, 1);
  std::vector<int> seen;
  for (int i = 0; i < 4 * 60 + 30; i++) {
    FrameLoop::RunFrame(1.0f / 60);
    if (seen.empty() || seen.back() != s->ColorIndex()) seen.push_back(s->ColorIndex());
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{2, 0, 1, 2}));
  EXPECT_EQ(light->color, colours[static_cast<size_t>(s->ColorIndex())]);
}

// A poster stays on the wall with a picture from its own level's list.
TEST_F(OfficeFixturesTest, APosterShowsAPictureOfItsLevel) {
  for (bool upper : {false, true}) {
    SCOPED_TRACE(upper);
    auto lower = std::make_shared<Material>();
    auto high = std::make_shared<Material>();
    GameObject* go = GameObject::Create("Poster");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto* poster = go->AddComponent<Poster>();
    PropsTestAccess::SetPosters(poster, {lower}, {high}, upper);
    Frames(1);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(renderer->sharedMaterial(), upper ? high : lower);
  }
}
