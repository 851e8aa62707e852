// What a hit shows: damage numbers that stay readable when hits land on one spot, and the blast's
// burst with its flash and the debris that outlives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Explosion.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/time/FrameLoop.h"
#include "presentation/DamageNumber.h"
#include "presentation/EffectsController.h"
#include "support/EngineTest.h"

namespace {
class HitEffectsTest : public EngineTest {
 protected:
  static std::vector<float> NumberHeights() {
    std::vector<float> ys;
    for (DamageNumber* n : FindObjectsOfType<DamageNumber>())
      if (!n->IsDestroyRequested()) ys.push_back(n->transform()->position().y);
    std::sort(ys.begin(), ys.end());
    return ys;
  }
  // Frames with the particles stepped as a drawn frame steps them.
  static void Frames(int n) {
    for (int i = 0; i < n; i++) {
      FrameLoop::RunFrame(1.0f / 60.0f);
      ParticleSystem::SimulateAll(1.0f / 60.0f, 1.0f / 60.0f);
    }
  }
};

// Three hits on one spot: the newest shows where they land and the older ones stand a line apart
// above it. A number well to the side of them is left where it is.
TEST_F(HitEffectsTest, NumbersOnOneSpotStackInsteadOfCoveringEachOther) {
  EffectsController* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
  effects->damageNumberPrefab = Ref<GameObject>(Resources::Load<GameObject>("Templates/Effects/DamageNumber"));
  ASSERT_TRUE(effects->damageNumberPrefab);
  const Vector3 spot(2, 1, 0);
  for (int i = 0; i < 3; i++) {
    effects->MakeDamageNumber(1 + i, spot, Color::white);
    Frames(3);
  }
  effects->MakeDamageNumber(9, spot + Vector3(3, 0, 0), Color::white);
  std::vector<float> column;
  for (DamageNumber* n : FindObjectsOfType<DamageNumber>())
    if (std::fabs(n->transform()->position().x - spot.x) < 0.01f) column.push_back(n->transform()->position().y);
  std::sort(column.begin(), column.end());
  ASSERT_EQ(column.size(), 3u);
  EXPECT_LT(column[0], spot.y + 0.05f) << "the newest at the hit";
  for (size_t i = 1; i < column.size(); i++) EXPECT_GE(column[i] - column[i - 1], 0.7f);
  const std::vector<float> all = NumberHeights();
  EXPECT_EQ(all.size(), 4u);
  EXPECT_NEAR(all.front(), spot.y, 0.05f) << "the one to the side stays at its hit";
}

// The blast: a flash that is gone at once, lit fire that burns down, a light, and debris thrown out
// that is left to land when the blast object has gone.
TEST_F(HitEffectsTest, ABlastFlashesBurnsDownAndLeavesItsDebrisFlying) {
  GameObject* original = Resources::Load<GameObject>("Templates/Effects/Explosion");
  ASSERT_TRUE(original);
  GameObject* blast = Instantiate(original, Vector3(0, 1, 0), Quaternion::identity);
  Ref<GameObject> held(blast);
  int lit = 0, unlit = 0;
  for (PrimitiveMesh* p : blast->GetComponentsInChildren<PrimitiveMesh>()) (p->lit ? lit : unlit)++;
  EXPECT_GE(lit, 3) << "a shaded burst, not a flat disc";
  EXPECT_GE(unlit, 1) << "and a flash";
  EXPECT_TRUE(blast->GetComponentInChildren<Light>());
  std::vector<ParticleSystem*> debris = FindObjectsOfType<ParticleSystem>();
  ASSERT_GE(debris.size(), 1u);
  GameObject* flash = nullptr;
  for (Transform* t : blast->GetComponentsInChildren<Transform>())
    if (t->gameObject()->name() == "Flash") flash = t->gameObject();
  ASSERT_TRUE(flash);
  const float flashSize = flash->transform()->localScale().x;
  Frames(12);
  EXPECT_LT(flash->transform()->localScale().x, flashSize * 0.2f) << "the flash is over in a few frames";
  int flying = 0;
  for (ParticleSystem* p : debris) flying += p->particleCount();
  EXPECT_GT(flying, 10);
  Ref<ParticleSystem> thrown(debris.front());
  Frames(60);
  EXPECT_FALSE(held) << "the blast object is gone after its time";
  EXPECT_TRUE(thrown) << "its debris is left to land";
}
}  // namespace
