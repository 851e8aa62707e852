/*
 * Checks that ClothHack holds cloth vertices 0, 1, 4 and 5 in place and gives the others a reach
 * of 0.8, first on plain grids and then on the fighter's tie. It works on the Cloth of its own
 * object, and the tests run frames before they read the result.
 */
#include <algorithm>
#include <vector>

#include "character/ClothHack.h"
#include "engine/base/Debug.h"
#include "engine/physics/Cloth.h"
#include "support/FighterTest.h"

namespace {
constexpr const char* kTiePath = "Torso/Spine1/Spine2/Tie";
}

TEST_F(FighterTest, ClothHackPinsVerticesZeroOneFourAndFiveAndFreesTheRest) {
  struct Case {
    // The 2 x 2 grid has only vertices 0 to 3, so 4 and 5 do not exist and just two are pinned.
    int columns, rows;
  } cases[] = {{2, 6}, {4, 6}, {2, 2}};
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Cloth");
    auto* cloth = go->AddComponent<Cloth>();
    cloth->SetGrid(c.columns, c.rows, Vector2(0.1f, 0.3f));
    go->AddComponent<ClothHack>();
    FrameLoop::RunFrames(1, 0.02f);
    const auto& k = cloth->coefficients();
    ASSERT_EQ(k.size(), static_cast<size_t>(c.columns * c.rows));
    for (size_t i = 0; i < k.size(); i++) {
      const bool pinned = i == 0 || i == 1 || i == 4 || i == 5;
      EXPECT_EQ(k[i].maxDistance, pinned ? 0.0f : 0.8f) << c.columns << "x" << c.rows << " vertex " << i;
    }
  }
}

TEST_F(FighterTest, ClothHackWithoutClothSaysSoAndChangesNothing) {
  LogCapture log;
  GameObject::Create("Bare")->AddComponent<ClothHack>();
  // Two frames but one warning: the message must not repeat every frame.
  FrameLoop::RunFrames(2, 0.02f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no cloth"), 1);
}

TEST_F(FighterTest, TheFightersTieHangsFromItsKnotAsTheFighterMoves) {
  Floor();
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  Transform* tieObject = body->transform()->Find(kTiePath);
  ASSERT_TRUE(tieObject);
  EXPECT_EQ(tieObject->gameObject()->tag(), "Decoration");
  auto* tie = tieObject->GetComponent<Cloth>();
  ASSERT_TRUE(tie);
  ASSERT_TRUE(tieObject->GetComponent<ClothHack>());
  // A copy of the starting shape, since vertices() is read again as the cloth moves.
  const std::vector<Vector3> rest = tie->vertices();
  // Pushed about: the knot stays on the chest, the rest of the tie swings within its reach.
  Rigidbody* torso = body->transform()->Find("Torso")->GetComponent<Rigidbody>();
  float swing = 0;
  for (int f = 0; f < 100; f++) {
    // Pushes alternate: +60 at frames 0 and 50, -60 at frames 25 and 75.
    if (f % 25 == 0) torso->AddForce(Vector3(f % 50 == 0 ? 60.0f : -60.0f, 0, 0), ForceMode::Impulse);
    FrameLoop::RunFrames(1, 0.02f);
    const std::vector<Vector3>& v = tie->vertices();
    ASSERT_EQ(v.size(), rest.size());
    for (size_t i = 0; i < v.size(); i++) {
      const float d = (v[i] - rest[i]).magnitude();
      if (i == 0 || i == 1 || i == 4 || i == 5) ASSERT_EQ(d, 0.0f) << "frame " << f << " vertex " << i;
      else ASSERT_LE(d, ClothHack::kFreeDistance + 1e-4f) << "frame " << f << " vertex " << i;
      swing = std::max(swing, d);
    }
  }
  // Without a lower bound, a tie that never moved would pass all the checks above.
  EXPECT_GT(swing, 0.005f);
}
