// Practice stands hand their moves to a hero who walks up, once per visit.
#include "character/LayerMasks.h"
#include "flow/MoveStand.h"

#include "character/CharacterPhysics.h"
#include "engine/physics/BoxCollider.h"
#include "flow/PauseMenuContoller.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"
#include "support/FighterFixture.h"

namespace {
class MoveStandTest : public DriverTest {
 protected:
  // Builds a trigger box 0.6 wide and 2 high whose centre is raised by 1, so it spans x - 0.3 to x
  // + 0.3 and stands on y = 0. Null moves are passed on to the stand as they are.
  static MoveStand* Stand(float x, std::vector<CharacterMovementState*> moves) {
    GameObject* go = GameObject::Create("Stand");
    go->SetLayer(LayerMasks::kCollectibleLayer);
    go->transform()->SetPosition(Vector3(x, 0, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0, 1, 0));
    box->SetSize(Vector3(0.6f, 2, 1));
    box->SetIsTrigger(true);
    auto* stand = go->AddComponent<MoveStand>();
    stand->label = "Practice";
    for (CharacterMovementState* m : moves) stand->moves.emplace_back(m);
    return stand;
  }
  static CharacterMovementState* State(const char* name) {
    auto* s = ScriptableObject::CreateInstance<CharacterMovementState>();
    s->SetName(name);
    return s;
  }
  // Shifts the character by an offset, not to a position, then runs half a second so that the
  // physics can notice it entering or leaving a trigger.
  static void Move(CharacterMovement* c, Vector3 by) {
    c->GetCharacterPhysics()->TeleportPosition(by, true);
    Frames(FramesFor(0.5f));
  }
};

TEST_F(MoveStandTest, AHeroTakesTheStandsMovesOnEachVisit) {
  GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  CharacterMovementState* shot = State("Shot");
  CharacterMovementState* swing = State("Swing");
  // With its centre 0.4 from the torso and a half width of 0.3, the box begins 0.1 away from the
  // torso's centre, so the hero touches it without having to walk.
  Stand(TorsoPosition(hero).x + 0.4f, {shot, nullptr, swing});
  Frames(FramesFor(0.5f));
  ASSERT_TRUE(hero->MoveList());
  ASSERT_EQ(hero->MoveList()->MovesCount(), 2);  // the empty entry is skipped
  EXPECT_EQ(hero->MoveList()->moves[0].characterMovementState.get(), shot);
  EXPECT_EQ(hero->MoveList()->moves[1].characterMovementState.get(), swing);

  // Staying does not take them again; leaving and coming back does.
  MoveListObject* taken = hero->MoveList();
  // The comparison is by pointer: the same list object after another half second shows that
  // standing in the box did not hand the moves over again.
  Frames(FramesFor(0.5f));
  EXPECT_EQ(hero->MoveList(), taken);
  Move(hero, Vector3(-4, 0, 0));
  Move(hero, Vector3(4, 0, 0));
  // A new visit gives a new list object, and its count of two shows that the moves replace the
  // earlier ones instead of adding up to four.
  EXPECT_NE(hero->MoveList(), taken);
  EXPECT_EQ(hero->MoveList()->MovesCount(), 2);
}

TEST_F(MoveStandTest, AStandWithoutMovesLeavesTheListAlone) {
  GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  // This is a list holding one null entry, not an empty list. With nothing usable in it, the hero
  // must not even receive an empty move list.
  Stand(TorsoPosition(hero).x + 0.4f, {nullptr});
  Frames(FramesFor(0.5f));
  EXPECT_FALSE(hero->MoveList());
}
}  // namespace
