// Sprites that fade out after their life, and debris that shrinks away: a fade writes only the
// sprite's alpha and leaves the object, a shrink follows one curve per axis and switches the object
// off, and the chance to go sooner adds up across all pieces instead of being drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "presentation/DestroyAfterTime.h"
#include "presentation/FadeAfterTime.h"
#include "presentation/ShrinkAfterTime.h"
#include "support/EngineTest.h"

namespace {
class FadeAndShrinkTest : public EngineTest {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  // A binary fraction, so lives and fades end on whole frames.
  static constexpr float kDt = 1.0f / 16;
  static void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(dt);
  }
};

TEST_F(FadeAndShrinkTest, ASpriteStaysForItsLifeThenFadesItsAlphaAndStays) {
  struct Case {
    float lifeM;
    int visibleFrames;  // 1 s of life at the defaults, times lifeM
  };
  for (const Case c : {Case{1.0f, 16}, Case{0.5f, 8}}) {
    SCOPED_TRACE(c.lifeM);
    GameObject* go = GameObject::Create("Spark");
    SpriteRenderer* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(1.0f, 0.5f, 0.2f, 0.8f));
    FadeAfterTime* fade = go->AddComponent<FadeAfterTime>();
    fade->MultiplyLife(c.lifeM);
    Frames(c.visibleFrames);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f) << "whole for its life";
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f * (1.0f - kDt / 0.4f)) << "the fade's first frame";
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f) << "only the alpha fades";

    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f * (1.0f - kDt / 0.4f)) << "frozen time fades nothing";
    Time::SetTimeScale(1);

    Frames(20);
    const float last = sprite->color().a;
    EXPECT_LT(last, 0.1f);
    Frames(10);
    EXPECT_FLOAT_EQ(sprite->color().a, last) << "nothing is written past the fade";
    EXPECT_TRUE(go->activeSelf()) << "the object stays";
    Object::DestroyImmediate(go);
  }
}

TEST_F(FadeAndShrinkTest, EverySecondPieceGoesSoonerWhenTheChanceIsAHalf) {
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 6; i++) {
    GameObject* go = GameObject::Create("Debris");
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    ShrinkAfterTime* shrink = go->AddComponent<ShrinkAfterTime>();
    ASSERT_TRUE(JsonFields::FromJson({{"_chanceToDisappearSooner", 0.5f}}, *shrink, "test"));
    pieces.push_back(go);
  }
  // The early ones wait under 0.15 s and shrink in at most 0.4 s; the others wait at least 0.833 s.
  Frames(36, 1.0f / 60);  // 0.6 s
  for (size_t i = 0; i < pieces.size(); i++) {
    SCOPED_TRACE(i);
    const bool early = i % 2 == 1;
    EXPECT_EQ(pieces[i]->activeSelf(), !early);
    if (!early) {
      EXPECT_FLOAT_EQ(pieces[i]->transform()->localScale().x, 2.0f) << "still waiting, whole";
    }
  }
  // The others wait at most 1.167 s and shrink in at most 0.467 s.
  Frames(66, 1.0f / 60);  // 1.1 s more
  for (GameObject* go : pieces) EXPECT_FALSE(go->activeSelf()) << "switched off, not destroyed";
}

TEST_F(FadeAndShrinkTest, EachAxisFollowsItsOwnCurveFromTheVariedSize) {
  GameObject* go = GameObject::Create("Debris");
  go->transform()->SetLocalScale(Vector3(1, 2, 4));
  ShrinkAfterTime* shrink = go->AddComponent<ShrinkAfterTime>();
  const JsonFields::json keep = {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 1}}};
  const JsonFields::json grow = {{{"time", 0}, {"value", 1}, {"outTangent", 1}},
                                 {{"time", 1}, {"value", 2}, {"inTangent", 1}}};
  ASSERT_TRUE(JsonFields::FromJson({{"_lifeTime", 0.0f},
                                    {"_shrinkTime", 1.0f},
                                    {"_shrinkTimeRandomM", 0.0f},
                                    {"_scaleRandomVar", 0.5f},
                                    {"_shrinkXCurve", keep},
                                    {"_shrinkYCurve", grow}},
                                   *shrink, "test"));
  Frames(1);
  const Vector3 start = go->transform()->localScale();
  const float size = start.x;  // the x curve keeps the varied size
  EXPECT_LE(size, 1.0f) << "the variation only ever makes a piece smaller";
  EXPECT_GE(size, 0.5f);
  Frames(7);  // half way: 0.5 s of 1 s
  const Vector3 half = go->transform()->localScale();
  EXPECT_FLOAT_EQ(half.x, size);
  EXPECT_NEAR(half.y, 2.0f * size * 1.5f, 1e-4f) << "a curve may grow an axis";
  EXPECT_NEAR(half.z, 4.0f * size * 0.5f, 1e-4f) << "an axis without a curve shrinks linearly";
}

// A shrink switches its object off, and a switched-off object's timer no longer runs: an authored
// effect that both shrinks and has a life must reach its end of life first, or every copy stays in
// the scene for good. Each such template, at the game's frame length and at a slow one.
TEST_F(FadeAndShrinkTest, EveryAuthoredEffectThatShrinksAwayIsDestroyedNotLeftSwitchedOff) {
  std::vector<std::string> templates;
  const std::filesystem::path root = std::filesystem::path(Resources::Root()) / "Templates";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("ShrinkAfterTime") == std::string::npos) continue;
    std::string path = std::filesystem::relative(entry.path(), Resources::Root()).replace_extension().generic_string();
    GameObject* original = Resources::Load<GameObject>(path);
    if (original && original->GetComponent<ShrinkAfterTime>() && original->GetComponent<DestroyAfterTime>())
      templates.push_back(path);
  }
  ASSERT_NE(std::find(templates.begin(), templates.end(), "Templates/Effects/Fart Cloud"), templates.end())
      << "the scan found the effects";
  for (const std::string& path : templates) {
    for (const float dt : {1.0f / 60, 1.0f / 24}) {
      SCOPED_TRACE(path + " at " + std::to_string(dt) + " s a frame");
      GameObject* copy = Instantiate(Resources::Load<GameObject>(path), Vector3::zero, Quaternion::identity);
      ASSERT_NE(copy, nullptr);
      const Ref<GameObject> kept(copy);
      Frames(static_cast<int>(10.0f / dt), dt);
      EXPECT_FALSE(kept) << "left in the scene, switched off";
    }
  }
}
}  // namespace
