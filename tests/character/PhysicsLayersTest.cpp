#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/AssignCharacterLayers.h"
#include "character/LayerMasks.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/DriverTest.h"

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
  // The game's one-way platform with its top at `top`, centred on x = 0.
  static GameObject* Platform(float top) {
    GameObject* original = Resources::Load<GameObject>("Templates/Props/OneWayPlatform");
    if (!original) return nullptr;
    const float halfThickness = original->transform()->localScale().y * 0.5f;
    return Instantiate(original, Vector3(0, top - halfThickness, 0), Quaternion::identity);
  }
  static Rigidbody* Foot(CharacterMovement* c, const char* side) {
    Transform* t = c->transform()->Find(std::string("Torso/") + side + "Thigh/" + side + "Leg/" + side + "Foot");
    return t ? t->GetComponent<Rigidbody>() : nullptr;
  }
  // The higher foot's centre: both feet rest on whatever is below that.
  static float FeetHeight(CharacterMovement* c) {
    return std::max(Foot(c, "Left")->worldCenterOfMass().y, Foot(c, "Right")->worldCenterOfMass().y);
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
  // Feet stand and kick like the rest of a hero's body: they meet every layer it meets.
  for (int layer = 0; layer < 32; layer++)
    if (layer != LayerMasks::kOneWayPlatformLayer && layer != LayerMasks::kFeetLayer) {
      EXPECT_EQ(Physics::GetIgnoreLayerCollision(LayerMasks::kFeetLayer, layer),
                Physics::GetIgnoreLayerCollision(LayerMasks::kPlayerLayer, layer))
          << layer;
    }
}

// One-way platforms as a player meets them: standing on one, jumping up through one from below,
// dropping through with down (alone or with jump), landing on the next one below after a short drop,
// and falling through while knocked over.
TEST_F(PhysicsLayersTest, OneWayPlatformsHoldFeetOnTopAndLetThemThroughWhenDroppingRisingOrTumbled) {
  struct Case {
    const char* what;
    std::vector<float> tops;  // platforms stacked over x = 0
    float spawnY;
    std::vector<KeyCode> keys;
    float holdSeconds;
    bool tumble;   // an enemy knocked over, else the keyboard's hero
    float endsOn;  // the top the feet rest on at the end (the floor is 0)
  } cases[] = {
      {"stands on top", {1.1f}, 1.1f, {}, 0.0f, false, 1.1f},
      {"jumps up through", {1.1f}, 0.0f, {KeyCode::W}, 0.15f, false, 1.1f},
      {"drops through on down and jump", {1.1f}, 1.1f, {KeyCode::S, KeyCode::W}, 1.6f, false, 0.0f},
      {"drops through on down", {1.1f}, 1.1f, {KeyCode::S}, 1.0f, false, 0.0f},
      {"a tap of down lands on the next one", {2.2f, 1.1f}, 2.2f, {KeyCode::S}, 0.2f, false, 1.1f},
      {"falls through knocked over", {1.1f}, 1.1f, {}, 0.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    for (float top : c.tops) ASSERT_TRUE(Platform(top));
    GameObject* original =
        Resources::Load<GameObject>(c.tumble ? "Templates/Characters/Enemy" : "Templates/Characters/Hero");
    ASSERT_TRUE(original);
    CharacterMovement* fighter =
        Instantiate(original, Vector3(0, c.spawnY, 0), Quaternion::identity)->GetComponent<CharacterMovement>();
    ASSERT_TRUE(fighter);
    Frames(FramesFor(1.0f));
    ASSERT_NEAR(FeetHeight(fighter), c.spawnY, 0.2f) << c.what << ": did not settle where it started";
    if (c.tumble) fighter->TumbleFromStanding();
    for (KeyCode k : c.keys) Key(k, true);
    Frames(FramesFor(c.holdSeconds));
    for (KeyCode k : c.keys) Key(k, false);
    Frames(FramesFor(3.0f));
    const float feet = FeetHeight(fighter);
    EXPECT_GT(feet, c.endsOn) << c.what;
    EXPECT_LT(feet, c.endsOn + 0.2f) << c.what;
    if (!c.tumble) {
      EXPECT_GT(TorsoUp(fighter), 0.85f) << c.what;
    }
  }
}

// While it dodges, a body lets player and enemy bodies fall through it but still stops a wall's;
// after the dodge its body is back on its unit's layer and its feet on the feet layer.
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
    for (const char* side : {"Left", "Right"})
      EXPECT_EQ(Foot(hero, side)->gameObject()->layer(), LayerMasks::kFeetLayer) << side;
  }
}

// The hero running into an enemy meets its body: while both stand upright the chests and hips stop
// where their boxes touch (0.22 m apart), so the hero never ends up inside or past an enemy still on
// its feet; only the arms, held out in front, may cross. (A body leaning back as it goes over brings
// its chest's origin nearer without any overlap, so those frames are left out.)
TEST_F(PhysicsLayersTest, AHeroRunningIntoAnEnemyMeetsItsBody) {
  struct Case {
    const char* enemy;
    KeyCode key;
    float at;
  } cases[] = {
      {"Enemy", KeyCode::D, 2.0f},
      {"Enemy", KeyCode::A, -2.0f},
      {"BigGuyEnemy", KeyCode::D, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy + std::string(c.at > 0 ? " ahead" : " behind"));
    Reset(0.008f);
    CharacterMovement* enemy = Standing(c.enemy, c.at);
    CharacterMovement* hero = Standing("Hero", 0.0f);
    ASSERT_TRUE(enemy && hero);
    const float side = c.at > 0 ? 1.0f : -1.0f;
    Key(c.key, true);
    float closest = 10;
    for (int i = 0; i < FramesFor(2.5f); i++) {
      Frames(1);
      if (TorsoUp(hero) < 0.95f || TorsoUp(enemy) < 0.95f) continue;
      for (auto part : {&CharacterMovement::Torso, &CharacterMovement::Spine2}) {
        const float gap = ((enemy->*part)()->position().x - (hero->*part)()->position().x) * side;
        closest = std::min(closest, gap);
      }
    }
    Key(c.key, false);
    EXPECT_GT(closest, 0.2f);
  }
}
