// The visuals of area moves: the blast's colour cycle and the mind attack's ring.
#include <gtest/gtest.h>

#include "combat/AnimateExplosion.h"
#include "combat/MindAttackRing.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace {
// Checks two effects by number: the explosion's colour factors as a plain function of time, and
// the ring by running whole frames until it destroys itself. The ring test counts frames in two
// stages, growth to full size and then the rest of its life, at two frame rates. The factors may
// go below zero; only their sum is fixed, as in 0.333 + 0.911 - 0.244 = 1.
TEST(AnimateExplosionTest, ChannelsCycleAndAlwaysSumToOne) {
  const Vector4 start = AnimateExplosion::ChannelFactor(0.0f);
  EXPECT_NEAR(start.x, 0.333f, 1e-3f);
  EXPECT_NEAR(start.y, 0.911f, 1e-3f);
  EXPECT_NEAR(start.z, -0.244f, 1e-3f);
  const Vector4 quarter = AnimateExplosion::ChannelFactor(0.25f);
  EXPECT_NEAR(quarter.x, 1.0f, 1e-5f);
  EXPECT_NEAR(quarter.y, 0.0f, 1e-5f);
  EXPECT_NEAR(quarter.z, 0.0f, 1e-5f);
  for (float t = 0; t < 2; t += 0.137f) {
    const Vector4 v = AnimateExplosion::ChannelFactor(t);
    EXPECT_NEAR(v.x + v.y + v.z, 1.0f, 1e-5f);
    EXPECT_EQ(v.w, 0.0f);
  }
}

class MindAttackRingTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void TearDown() override { Engine::ResetForTests(); }
};

// The ring reaches the sprite's full size after the given frames, then widens sideways only, and
// fades out over one second.
TEST_P(MindAttackRingTest, GrowsFasterThenWidensAndFades) {
  Engine::ResetForTests();
  const auto [fps, framesToFull] = GetParam();
  const float dt = 1.0f / static_cast<float>(fps);
  GameObject* go = GameObject::Create("Ring");
  GameObject* ring = GameObject::Create("RingSprite");
  ring->transform()->SetParent(go->transform());
  auto* sprite = ring->AddComponent<SpriteRenderer>();
  auto* r = go->AddComponent<MindAttackRing>();
  r->SetRing(ring->transform(), sprite);
  r->Setup(Vector3(3, 5, 0), 1);
  EXPECT_EQ(ring->transform()->position(), Vector3(3, 5, 0));
  Ref<GameObject> alive(go);
  int frames = 0;
  // The cap of 200 ends the loop if the ring never grows, and the count check then fails.
  while (r->RingSize() < MindAttackRing::kSpriteSize && frames < 200) {
    FrameLoop::RunFrame(dt);
    frames++;
  }
  EXPECT_EQ(frames, framesToFull);
  FrameLoop::RunFrame(dt);
  // Past full size the scale rests at one and the extra width goes into the sprite's size, which
  // leaves the height alone.
  EXPECT_EQ(ring->transform()->localScale(), Vector3::one);
  EXPECT_GT(sprite->size().x, MindAttackRing::kSpriteSize);
  EXPECT_FLOAT_EQ(sprite->size().y, MindAttackRing::kSpriteSize);
  while (alive && frames < 200) {
    FrameLoop::RunFrame(dt);
    frames++;
  }
  // The + 1 is the uncounted frame run between the loops. At 60 fps the total must be 58 to 62
  // frames.
  EXPECT_NEAR(static_cast<float>(frames + 1) * dt, 1.0f, 2.5f * dt);
}
INSTANTIATE_TEST_SUITE_P(FrameRates, MindAttackRingTest,
                         ::testing::Values(std::make_pair(60, 44), std::make_pair(30, 23)));
}  // namespace
