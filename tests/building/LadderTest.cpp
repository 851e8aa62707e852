// The ladder's rung search, from below and from above.
#include <gtest/gtest.h>

#include "building/Ladder.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Builds a ladder with rungs at heights 0.5, 1.0, 1.5 and 2.0, then checks the rung index found in
// each direction and the clamping of out-of-range indices.
TEST(LadderTest, RungSearchFromEitherEnd) {
  Engine::ResetForTests();
  GameObject* go = GameObject::Create("Ladder");
  auto* ladder = go->AddComponent<Ladder>();
  for (float y : {0.5f, 1.0f, 1.5f, 2.0f}) {
    GameObject* rung = GameObject::Create("Rung");
    rung->transform()->SetPosition(Vector3(0, y, 0));
    ladder->rungs.emplace_back(rung->transform());
  }
  struct Case {
    float y;
    bool upward;
    int index;
  };
  // Upward takes the first rung strictly above, so 0.5 gives 1; downward from 1.2 gives 1, the
  // rung at 1.0. Past the ends the index stays at 0 or 3.
  const Case cases[] = {
      {0.0f, true, 0},  {0.5f, true, 1},  {1.2f, true, 2},  {5.0f, true, 3},
      {5.0f, false, 3}, {1.2f, false, 1}, {0.7f, false, 0}, {0.0f, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ladder->GetRungIndex(Vector3(0, c.y, 0), c.upward), c.index) << c.y << (c.upward ? " up" : " down");
  // This is the last valid index, not the count of four rungs.
  EXPECT_EQ(ladder->MaxRungs(), 3);
  EXPECT_EQ(ladder->GetRung(-2), ladder->rungs.front().get());
  EXPECT_EQ(ladder->GetRung(9), ladder->rungs.back().get());
  Engine::ResetForTests();
}
