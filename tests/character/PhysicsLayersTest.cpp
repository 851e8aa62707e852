#include <gtest/gtest.h>

#include <string>

#include "character/AssignCharacterLayers.h"
#include "character/LayerMasks.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/FighterFixture.h"

namespace {
class PhysicsLayersTest : public DriverTest {
 protected:
  static GameObject* Block(const char* name, Vector3 centre, Vector3 size, int layer, float mass = 0.0f) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition(centre);
    o->AddComponent<BoxCollider>()->SetSize(size);
    if (mass > 0.0f) o->AddComponent<Rigidbody>()->SetMass(mass);
    return o;
  }
};
}  // namespace

// The game's matrix loads (the loader refuses an asymmetric one) and every layer name of the table
// is the layer number the settings give it.
TEST_F(PhysicsLayersTest, TheGameMatrixIsSymmetricAndNamesTheTablesLayers) {
  ASSERT_TRUE(Physics::LoadSettings(Physics::DefaultSettingsPath()));
  for (int a = 0; a < 32; a++)
    for (int b = 0; b < 32; b++)
      EXPECT_EQ(Physics::GetIgnoreLayerCollision(a, b), Physics::GetIgnoreLayerCollision(b, a)) << a << "," << b;
  const std::pair<const char*, int32_t> names[] = {
      {"Default", LayerMasks::Default},
      {"Ground", LayerMasks::Ground},
      {"Player", LayerMasks::Player},
      {"Enemy", LayerMasks::Enemy},
      {"PlayerProjectile", LayerMasks::PlayerProjectile},
      {"EnemyProjectile", LayerMasks::EnemyProjectile},
      {"Ladder", LayerMasks::Ladder},
      {"OneWayPlatform", LayerMasks::OneWayPlatform},
      {"CollideWithOneWayPlatform", LayerMasks::CollideWithOneWayPlatform},
      {"Collectible", LayerMasks::Collectible},
      {"Dodging", LayerMasks::Dodging},
      {"PostProcessing", LayerMasks::PostProcessing},
  };
  for (const auto& [name, mask] : names) EXPECT_EQ(LayerMask::GetMask({name}), mask) << name;
  // One-way platforms meet only the feet; a dodging body meets walls and floors but no fighter.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMasks::kFeetLayer, LayerMasks::kOneWayPlatformLayer));
  for (int body : {LayerMasks::kPlayerLayer, LayerMasks::kEnemyLayer, LayerMasks::kDodgingLayer})
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(body, LayerMasks::kOneWayPlatformLayer)) << body;
}

// While it dodges, a body lets player and enemy bodies fall through it but still stops a wall's;
// after the dodge its body is back on its unit's layer.
TEST_F(PhysicsLayersTest, ADodgingBodyPassesThroughFightersButNotWalls) {
  struct Case {
    bool dodging;
    int blockLayer;
    bool passes;
  } cases[] = {
      {true, LayerMasks::kPlayerLayer, true},
      {true, LayerMasks::kEnemyLayer, true},
      {true, LayerMasks::kGroundLayer, false},
      {false, LayerMasks::kPlayerLayer, false},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    CharacterMovement* hero = Standing("Hero");
    ASSERT_TRUE(hero);
    AssignCharacterLayers* layers = hero->GetComponent<AssignCharacterLayers>();
    ASSERT_TRUE(layers);
    if (c.dodging) layers->StartDodging(5.0f);
    // A block dropped onto the head: falling freely it is 1.5 m lower after 0.55 s.
    const Vector3 head = TorsoPosition(hero) + Vector3(0, 0.9f, 0);
    GameObject* block = Block("Block", head + Vector3(0, 0.5f, 0), Vector3(0.4f, 0.05f, 0.4f), c.blockLayer, 0.3f);
    const float start = block->transform()->position().y;
    Frames(FramesFor(0.55f));
    const float fell = start - block->transform()->position().y;
    EXPECT_EQ(fell > 1.35f, c.passes) << c.blockLayer << (c.dodging ? " dodging" : "") << ": fell " << fell;
    layers->StopDodging();
    EXPECT_EQ(hero->Torso()->gameObject()->layer(), LayerMasks::kPlayerLayer);
  }
}
