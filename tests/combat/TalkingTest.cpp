// Speech on real fighters: the delayed talker's wait and facing, the talking head's halves and
// times, and the bubble that fits its line.
#include <gtest/gtest.h>

#include <string>

#include "character/UnitManager.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/DelayedTalking.h"
#include "combat/RigEventTest.h"
#include "combat/SpeechBubble.h"
#include "combat/TalkingHead.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace {
class TalkingTest : public RigEventTest {
 protected:
  static TalkingHead* Head(const CharacterMovement* c) { return c->GetTalkingHead(); }
  static SpeechBubble* Bubble(const CharacterMovement* c) { return Head(c) ? Head(c)->Bubble() : nullptr; }
  static bool Shown(const SpeechBubble* b) { return b && b->gameObject()->activeSelf(); }
  // The closed head is up and both halves are away (silent), or the other way round (talking).
  static void ExpectTalkingLook(const TalkingHead* h, bool talking) {
    EXPECT_EQ(h->SphereRenderer()->gameObject()->activeSelf(), !talking);
    EXPECT_EQ(h->TopHalfHolder()->activeSelf(), talking);
    EXPECT_EQ(h->BottomHalfPivot()->gameObject()->activeSelf(), talking);
  }
  static Bounds WorldBounds(Transform* t) { return t->GetComponent<MeshRenderer>()->bounds(); }
};
}  // namespace

// A placed talker faces the middle of the building (x = 0 counts as the right half), unless it
// is told which way to face.
TEST_F(TalkingTest, ADelayedTalkerFacesTheMiddle) {
  struct Case {
    float x;
    int force, facing;
  };
  for (Case k : {Case{-3, 0, 1}, Case{0, 0, -1}, Case{3, 0, -1}, Case{3, 1, 1}}) {
    SCOPED_TRACE("x " + std::to_string(k.x) + " forced " + std::to_string(k.force));
    Reset(0.008f);
    CharacterMovement* c = Spawn("Worker", k.x);
    ASSERT_TRUE(c);
    c->gameObject()->AddComponent<DelayedTalking>()->forceFacingDirection = k.force;
    Frames(1);
    EXPECT_EQ(c->FacingDirection(), k.facing);
  }
}

// The talker counts its delay only while the hero is on its floor, and a long frame counts as
// 0.0334 s at most: at 20 frames a second a one-second delay takes 30 frames. Then the line shows.
TEST_F(TalkingTest, ADelayedTalkerWaitsForTheHeroAndCountsShortFrames) {
  for (bool sameFloor : {true, false}) {
    SCOPED_TRACE(sameFloor ? "hero on its floor" : "hero a floor up");
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject* shelf = GameObject::Create("Upper Floor");
    shelf->SetLayer(kGround);
    shelf->transform()->SetPosition(Vector3(-6, 4.25f, 0));
    shelf->AddComponent<BoxCollider>()->SetSize(Vector3(4, 0.5f, 4));
    GameObject* heroCopy = Instantiate(Resources::Load<GameObject>("Templates/Characters/Hero"),
                                       sameFloor ? Vector3(-3, 0, 0) : Vector3(-6, 4.5f, 0), Quaternion::identity);
    ASSERT_TRUE(heroCopy);
    CharacterMovement* hero = heroCopy->GetComponent<CharacterMovement>();
    CharacterMovement* c = Spawn("Worker", 3.0f);
    ASSERT_TRUE(c);
    Frames(FramesFor(0.5f));
    ASSERT_EQ(hero->Floor() == c->Floor(), sameFloor);
    auto* talker = c->gameObject()->AddComponent<DelayedTalking>();
    talker->message = "Hello";
    int frames = 0;
    while (talker->Delay() > 0.0f && frames < 60) {
      FrameLoop::RunFrame(0.05f);
      frames++;
    }
    if (sameFloor) {
      EXPECT_EQ(frames, 30);
      ASSERT_TRUE(Shown(Bubble(c)));
      EXPECT_EQ(Bubble(c)->text->text(), "Hello");
    } else {
      EXPECT_EQ(frames, 60);
      EXPECT_FLOAT_EQ(talker->Delay(), 1.0f);
      EXPECT_FALSE(Shown(Bubble(c)));
    }
  }
}

// A five-character line moves the mouth for 0.725 s and shows the bubble for 1.5 s; the closed
// head comes back when the mouth stops. A mute head neither talks nor shows a bubble.
TEST_F(TalkingTest, ALineTalksForItsLengthAndTheBubbleStaysLonger) {
  for (bool mute : {false, true}) {
    SCOPED_TRACE(mute ? "mute" : "speaking");
    Reset(0.008f);
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    TalkingHead* head = Head(c);
    ASSERT_TRUE(head && Bubble(c));
    ASSERT_TRUE(JsonFields::FromJson({{"_isMute", mute}}, *head, "test"));
    ExpectTalkingLook(head, false);
    EXPECT_FALSE(Shown(Bubble(c)));
    head->Talk("Hello");
    if (mute) {
      EXPECT_FALSE(head->IsTalking());
      EXPECT_FALSE(Shown(Bubble(c)));
      continue;
    }
    EXPECT_FLOAT_EQ(head->TalkTime(), 0.725f);
    EXPECT_FLOAT_EQ(Bubble(c)->time, 1.5f);
    ExpectTalkingLook(head, true);
    Frames(FramesFor(0.7f));
    EXPECT_TRUE(head->IsTalking());
    Frames(FramesFor(0.05f));
    EXPECT_FALSE(head->IsTalking());
    ExpectTalkingLook(head, false);
    Frames(FramesFor(0.7f));
    EXPECT_TRUE(Shown(Bubble(c)));
    Frames(FramesFor(0.1f));
    EXPECT_FALSE(Shown(Bubble(c)));
  }
}

// While it talks the head turns to the camera, upright, with its face toward the side the
// character faces (the halves' face is on their -x side); silent again, it turns back.
TEST_F(TalkingTest, ATalkingHeadTurnsToTheCamera) {
  for (int facing : {1, -1}) {
    SCOPED_TRACE(facing);
    Reset(0.008f);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition(Vector3(0, 2, -9));
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    c->ForceFacingDirection(facing);
    TalkingHead* head = Head(c);
    head->Talk(0.5f);
    Frames(1);
    Transform* t = head->transform();
    const Vector3 toCamera = (cam->transform()->position() - t->position()).normalized();
    EXPECT_NEAR(Vector3::Dot(t->forward(), toCamera), facing > 0 ? 1.0f : -1.0f, 1e-3f);
    EXPECT_NEAR(t->up().y, 1.0f, 0.02f);
    EXPECT_LT(Vector3::Dot(t->right(), Vector3::right) * facing, -0.99f);
    Frames(FramesFor(0.6f));
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity), 0.0f, 1e-3f);
  }
}

// The bubble's caps move out to the line: short or long, the text lies between the caps' rounded
// ends once the bubble has measured it.
TEST_F(TalkingTest, TheBubbleFitsItsLineBetweenTheCaps) {
  CharacterMovement* c = Fighter("Worker");
  ASSERT_TRUE(c);
  SpeechBubble* bubble = Bubble(c);
  ASSERT_TRUE(bubble);
  for (const char* line : {"Hi", "YOU'RE FIRED!", "Has anyone seen my stapler? It was red."}) {
    SCOPED_TRACE(line);
    bubble->Talk(line);
    Frames(1);
    const Bounds text = bubble->text->bounds();
    const Bounds left = WorldBounds(bubble->LeftBubbleSide()->Find("LeftSideRound"));
    const Bounds right = WorldBounds(bubble->RightBubbleSide()->Find("RightSideRound"));
    EXPECT_LT(left.min().x, text.min().x);
    EXPECT_GT(right.max().x, text.max().x);
    // Snug: the rounded ends do not stand far off the text.
    EXPECT_LT(text.min().x - left.min().x, 0.3f);
    EXPECT_LT(right.max().x - text.max().x, 0.3f);
  }
}

// The developer key: Tab makes enemies, and only enemies, fire someone.
TEST_F(TalkingTest, TabMakesEnemiesFireSomeone) {
  CharacterMovement* enemy = Fighter("Enemy", 2.0f);
  CharacterMovement* worker = Fighter("Worker", -2.0f);
  ASSERT_TRUE(enemy && worker);
  Key(KeyCode::Tab, true);
  Frames(1);
  Key(KeyCode::Tab, false);
  ASSERT_TRUE(Shown(Bubble(enemy)));
  EXPECT_EQ(Bubble(enemy)->text->text(), "YOU'RE FIRED!");
  EXPECT_GE(Head(enemy)->TalkTime(), 1.9f);
  EXPECT_FALSE(Shown(Bubble(worker)));
  EXPECT_FALSE(Head(worker)->IsTalking());
}

// Lines from an asset without any say nothing: no mouth and no empty bubble, and the asset's
// gesture still plays.
TEST_F(TalkingTest, AnEmptyPhraseListSaysNothing) {
  CharacterMovement* c = Fighter("Enemy");
  ASSERT_TRUE(c);
  AnimationMessageSpeachData lines;
  auto* state = ScriptableObject::CreateInstance<CharacterMovementState>();
  state->SetName("Gesture");
  lines.playMovementState = Ref<CharacterMovementState>(state);
  Rig(c)->SayWords(&lines);
  EXPECT_EQ(StateName(c), "Gesture");
  Frames(1);
  EXPECT_FALSE(Head(c)->IsTalking());
  EXPECT_FALSE(Shown(Bubble(c)));
}
