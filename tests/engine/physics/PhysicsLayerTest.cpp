/*
 * Pins down the layer rules of the physics world: names and numbers, the 32 by 32 ignore matrix,
 * and the refusal of bad settings files. Three of the tests drop a box towards a floor, run frames
 * at 60 per second and read the height, so a wrong layer pair shows as a body that rests or falls
 * when it should not. Layers, the matrix and single pair ignores are also changed while a body
 * rests, to see that an existing contact is let go.
 */
#include <cstdio>
#include <fstream>

#include "engine/physics/LayerMask.h"
#include "support/PhysicsTest.h"
#include "support/TempDir.h"

TEST_F(PhysicsTest, GameLayersHaveTheirNamesAndMasks) {
  const std::pair<const char*, int> layers[] = {{"Default", 0},
                                                {"Ground", 8},
                                                {"Player", 9},
                                                {"Enemy", 10},
                                                {"Ladder", 14},
                                                {"OneWayPlatform", 15},
                                                {"CollideWithOneWayPlatform", 16},
                                                {"Collectible", 19},
                                                {"Dodging", 21}};
  for (auto [name, layer] : layers) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  // An unknown name gives -1 and not 0, because 0 is a real layer, Default.
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // Each known name sets the bit of its number: 1 << 8 is 0x100 and 1 << 10 is 0x400. The unknown
  // name adds no bit, although its own lookup gives -1.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Enemy", "NoSuchLayer"}), 0x100 | 0x400);
  for (int a = 0; a < 32; a++)
    for (int b = 0; b < 32; b++)
      ASSERT_EQ(Physics::GetIgnoreLayerCollision(a, b), Physics::GetIgnoreLayerCollision(b, a));
}

TEST_F(PhysicsTest, LayerPairsCollideAsTheMatrixSays) {
  struct Case {
    int body, floor;
    bool collide;
  } cases[] = {
      {0, 0, true},   {9, 8, true},   {10, 8, true},   {9, 10, true}, {16, 15, true}, {9, 15, false},  {10, 15, false},
      {0, 15, false}, {21, 9, false}, {21, 10, false}, {21, 8, true}, {9, 14, false}, {21, 21, false},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    // The floor's top is at y = 0 and the box starts with its underside at 0.1, so it falls a
    // short way before the layers decide.
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 0, c.floor);
    GameObject* box = Box("Box", Vector3(0, 0.6f, 0), Vector3(1, 1, 1), 1, c.body);
    FrameLoop::RunFrames(60, 1.0f / 60);
    // A box held by the floor has its centre near 0.5, half its height; one that passes through
    // keeps falling for the rest of the second.
    const bool rested = box->transform()->position().y > 0.3f;
    EXPECT_EQ(rested, c.collide) << c.body << " on " << c.floor;
    // Same answer with the roles swapped (the matrix is symmetric).
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.floor, c.body), !c.collide);
  }
}

TEST_F(PhysicsTest, LayerChangesAtRunTimeTakeEffect) {
  Box("Platform", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 0, 15);
  GameObject* box = Box("Feet", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 1, 16);
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  // The contact already exists at this point, so the new layer has to release a resting pair and
  // not just filter pairs that form later.
  box->SetLayer(9);  // players drop through one-way platforms
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_LT(box->transform()->position().y, 0.0f);

  // The matrix itself can change too.
  FrameLoop::ResetWorld();
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 0, 8);
  box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 1, 9);
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  // Set as (8, 9) and read back as (9, 8): one call must change both halves of the matrix.
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_LT(box->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, BadSettingsFilesAreRefusedAndChangeNothing) {
  const std::string ones(32, '1');
  // Builds a JSON array of 32 row strings, all ones except the row at badRow, so that each matrix
  // case has a single fault.
  auto matrix = [&](int badRow, const std::string& row) {
    std::string s = "[";
    for (int i = 0; i < 32; i++) s += std::string(i ? "," : "") + "\"" + (i == badRow ? row : ones) + "\"";
    return s + "]";
  };
  // Used as row 3, this says 3 ignores 5, while row 5 still has a one in column 3, so the two
  // halves disagree.
  std::string asym = ones;
  asym[5] = '0';
  struct Case {
    const char* why;
    std::string text;
  } cases[] = {
      {"malformed json", "{ gravity: "},
      {"gravity must be three numbers", "{\"gravity\": [0, 1]}"},
      {"layers must list 32 names", "{\"layers\": [\"Default\"]}"},
      {"must have 32 digits", "{\"collisionMatrix\": " + matrix(3, "1111") + "}"},
      {"other than 0 and 1", "{\"collisionMatrix\": " + matrix(3, std::string(31, '1') + "x") + "}"},
      {"not symmetric", "{\"collisionMatrix\": " + matrix(3, asym) + "}"},
      {"whole number from 1 to 255", "{\"defaultSolverIterations\": 0}"},
      // Past the range: hangs once bodies touch, or wraps to a small number as an int.
      {"whole number from 1 to 255", "{\"defaultSolverIterations\": 2147483647}"},
      {"whole number from 1 to 255", "{\"defaultSolverIterations\": 4294967297}"},
  };
  TempDir scratch;
  const std::string path = scratch / "physics_settings_test.json";
  const Vector3 gravity = Physics::gravity();
  for (const Case& c : cases) {
    // The case's own opening brace is cut off and a valid gravity put in front, so a loader that
    // applied values as it read them would be caught with gravity changed. The temporary stream
    // closes at the end of the statement, so the text is on disk before the load.
    std::ofstream(path) << "{\"gravity\": [0, -1, 0]," << c.text.substr(1);
    if (c.text[0] != '{') std::ofstream(path) << c.text;
    // A new capture for each case keeps the count of one error to this load alone.
    LogCapture log;
    EXPECT_FALSE(Physics::LoadSettings(path)) << c.why;
    EXPECT_EQ(log.Count(LogLevel::Error, c.why), 1) << c.why;
    EXPECT_EQ(Physics::gravity(), gravity);
    // Layers 9 and 15 ignore each other in the current matrix. The all-ones rows of the matrix
    // cases would make them collide if any part were applied.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 15));
  }
  LogCapture log;
  EXPECT_FALSE(Physics::LoadSettings(path + ".missing"));
  EXPECT_EQ(log.Count(LogLevel::Error, "cannot read"), 1);
  // With neither layers nor a matrix given, the file still loads: a settings file may set only
  // some of the values.
  std::ofstream(path) << "{\"gravity\": [0, -2, 0], \"defaultSolverIterations\": 12}";
  EXPECT_TRUE(Physics::LoadSettings(path));
  EXPECT_EQ(Physics::gravity(), Vector3(0, -2, 0));
  EXPECT_EQ(Physics::defaultSolverIterations(), 12);
}

// A body whose child collider sits on another layer (a foot with a sole that alone meets one-way
// platforms): the child's layer and a pair ignore on the child decide, against a static collider
// too, whether the body rests or falls through.
TEST_F(PhysicsTest, AChildColliderOnItsOwnLayerFollowsItsLayerAndItsPairIgnore) {
  struct Case {
    int soleLayer;
    bool ignoreFirst, ignoreWhileResting, rests;
  } cases[] = {
      {16, false, false, true},
      {16, true, false, false},
      {16, false, true, false},
      {9, false, false, false},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    // The platform's top is at y = 1. The body's underside starts at 1.35 and the sole fills 1.25
    // to 1.35 below it, so the sole is the first to arrive.
    GameObject* platform = Box("Platform", Vector3(0, 0.95f, 0), Vector3(3, 0.1f, 3), 0, 15);
    GameObject* body = Box("Body", Vector3(0, 1.5f, 0), Vector3(0.3f, 0.3f, 0.3f), 1, 9);
    GameObject* sole = GameObject::Create("Sole");
    sole->transform()->SetParent(body->transform());
    sole->transform()->SetPosition(Vector3(0, 1.3f, 0));
    sole->SetLayer(c.soleLayer);
    sole->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.1f, 0.2f));
    Collider* a = sole->GetComponent<Collider>();
    Collider* b = platform->GetComponent<Collider>();
    if (c.ignoreFirst) Physics::IgnoreCollision(a, b);
    FrameLoop::RunFrames(30, 1.0f / 60);
    // By now the sole has had half a second to land, so this ignore must end a contact that is
    // already holding the body up.
    if (c.ignoreWhileResting) Physics::IgnoreCollision(a, b);
    FrameLoop::RunFrames(30, 1.0f / 60);
    // Resting on the sole leaves the body's centre near 1.25, as it sits 0.2 above the sole's
    // centre at 1.05. The body's own layer 9 passes through 15, so without the sole nothing stops
    // it above 1.
    EXPECT_EQ(body->transform()->position().y > 1.0f, c.rests)
        << c.soleLayer << (c.ignoreFirst ? " ignored first" : "") << (c.ignoreWhileResting ? " ignored resting" : "");
  }
}
