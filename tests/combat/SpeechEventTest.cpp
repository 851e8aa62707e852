// Speech and the shout on real fighters: the talking head's mouth and lines, and a shout without a
// head.
#include <gtest/gtest.h>

#include <string>

#include "combat/AnimationMessageData.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/RigEventTest.h"
#include "combat/SpeechBubble.h"
#include "combat/TalkingHead.h"
#include "engine/base/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "presentation/EffectsController.h"

namespace {
class SpeechEventTest : public RigEventTest {
 protected:
  // The scene's effects with an emitter of enemy sparks.
  static ParticleSystem* EnemySparks() {
    auto* e = GameObject::Create("Effects")->AddComponent<EffectsController>();
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->DisableEmission();
    e->enemySparks = Ref<ParticleSystem>(ps);
    return ps;
  }
  static bool MouthShown(const TalkingHead* head) { return head->BottomHalfPivot()->gameObject()->activeSelf(); }
};
}  // namespace

// Every fighter has a head that opens its mouth for the time it is told, then closes it again.
TEST_F(SpeechEventTest, TalkMovesTheMouthForItsTime) {
  CharacterMovement* c = Fighter("Enemy");
  ASSERT_TRUE(c);
  TalkingHead* head = Rig(c)->GetTalkingHead();
  ASSERT_TRUE(head);
  EXPECT_FALSE(MouthShown(head));
  Rig(c)->Talk(0.5f);
  Frames(FramesFor(0.25f));
  EXPECT_TRUE(head->IsTalking());
  EXPECT_TRUE(MouthShown(head));
  Frames(FramesFor(0.3f));
  EXPECT_FALSE(head->IsTalking());
  EXPECT_FALSE(MouthShown(head));
}

// Each line is said in turn, the last one repeating, shows in the bubble and talks for 0.5 s plus
// 0.045 s a character; the asset's state plays with it.
TEST_F(SpeechEventTest, SayWordsSaysTheNextLineAndPlaysItsState) {
  CharacterMovement* c = Fighter("Enemy");
  ASSERT_TRUE(c);
  AnimationMessageSpeachData lines;
  lines.phrases = {"Hey!", "Get back to work"};
  auto* state = ScriptableObject::CreateInstance<CharacterMovementState>();
  state->SetName("Gesture");
  lines.playMovementState = Ref<CharacterMovementState>(state);
  for (const char* expected : {"Hey!", "Get back to work", "Get back to work"}) {
    Rig(c)->SayWords(&lines);
    EXPECT_FLOAT_EQ(Rig(c)->GetTalkingHead()->TalkTime(), 0.5f + 0.045f * std::string(expected).size());
    EXPECT_EQ(Rig(c)->GetTalkingHead()->Bubble()->text->text(), expected);
  }
  EXPECT_EQ(StateName(c), "Gesture");
}

// A shout sprays sparks of the shouter's side from its talking head; without a head it says once
// that it has none, shows no sparks, and keeps going.
TEST_F(SpeechEventTest, AShoutNeedsItsTalkingHeadAndSaysSoOnce) {
  for (bool withHead : {true, false}) {
    SCOPED_TRACE(withHead ? "with a head" : "without");
    Reset(0.008f);
    ParticleSystem* sparks = EnemySparks();
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    if (!withHead) GameObject::DestroyImmediate(Rig(c)->GetTalkingHead());
    AnimationMessageData data;
    data.time = 0.6f;
    data.force = Vector3(6, 1, 0);
    LogCapture log;
    Rig(c)->Shout(&data);
    Rig(c)->Shout(&data);
    Frames(6);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Shout: the character has no talking head"), withHead ? 0 : 1);
    // Two shouts of 15 sparks each, two thirds of them emitted.
    EXPECT_EQ(sparks->particleCount(), withHead ? 20 : 0);
    if (withHead) {
      EXPECT_TRUE(Rig(c)->GetTalkingHead()->IsTalking());
    }
  }
}
