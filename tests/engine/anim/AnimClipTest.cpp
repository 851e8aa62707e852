/*
 * Feeds small JSON texts to the clip, controller and skeleton parsers and checks what comes out:
 * sampled rotations and root offsets, event order, and the message given for each malformed input.
 * Sampling is tested at times whose answer can be worked out by hand from the neighbouring keys.
 * Later tests go through AnimationAssets instead, loading the shipped humanoid files and checking
 * path rules and the logging of a missing file. That class caches what it loads, so a test that
 * depends on a first load clears the cache beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonDefinition.h"
#include "engine/base/Debug.h"

namespace {
// A failure prints the parser's own message, so a mistake in a test's JSON explains itself.
std::shared_ptr<AnimationClip> ParseOk(const std::string& text) {
  std::string error;
  auto clip = AnimationClip::Parse(text, "test", error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Compares the angle between the two rotations, since different Euler triples can describe the
// same rotation. The Euler angles are printed only to make a failure readable.
void ExpectRotation(Quaternion actual, Vector3 euler) {
  EXPECT_LT(Quaternion::Angle(actual, Quaternion::Euler(euler)), 0.01f)
      << "got " << actual.eulerAngles().x << " " << actual.eulerAngles().y << " " << actual.eulerAngles().z;
}
}  // namespace

TEST(AnimClip, SlerpsBetweenKeysAndHoldsTheEndsOfAOneShot) {
  auto clip = ParseOk(R"({"length": 2, "poses": [
      {"t": 0.5, "bones": {"Arm": [0, 0, 0]}},
      {"t": 1.5, "bones": {"Arm": [0, 0, 120]}}]})");
  // Keys lie at 0.5 and 1.5, so 1.0 is halfway (60 of 120 degrees) and 0.75 is a quarter of the
  // way (30).
  ExpectRotation(clip->SampleTrack(0, 1.0f), {0, 0, 60});
  ExpectRotation(clip->SampleTrack(0, 0.75f), {0, 0, 30});
  // Times before the first key and after the last take the nearest key, with no extrapolation.
  ExpectRotation(clip->SampleTrack(0, 0.0f), {0, 0, 0});
  ExpectRotation(clip->SampleTrack(0, 2.0f), {0, 0, 120});
}

TEST(AnimClip, SlerpTakesTheGreatArcNotTheEulerMidpoint) {
  // Halfway between two turns about different axes is not the average of the Euler angles.
  auto clip = ParseOk(R"({"length": 1, "poses": [
      {"t": 0, "bones": {"Arm": [90, 0, 0]}},
      {"t": 1, "bones": {"Arm": [0, 90, 0]}}]})");
  Quaternion mid = clip->SampleTrack(0, 0.5f);
  Quaternion a = Quaternion::Euler(90, 0, 0), b = Quaternion::Euler(0, 90, 0);
  // Equal distances alone would also accept a rotation off to the side of the arc. The next check,
  // that twice one half equals the whole angle, puts the midpoint on the arc itself.
  EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(mid, b), 0.01f);
  EXPECT_NEAR(Quaternion::Angle(a, mid) * 2.0f, Quaternion::Angle(a, b), 0.01f);
}

TEST(AnimClip, LoopBlendsFromItsLastKeyBackToItsFirst) {
  auto clip = ParseOk(R"({"length": 1, "loop": true, "poses": [
      {"t": 0.25, "bones": {"Leg": [0, 0, 0]}, "root": [0, 0, 0]},
      {"t": 0.75, "bones": {"Leg": [0, 0, 80]}, "root": [0, 1, 0]}]})");
  ExpectRotation(clip->SampleTrack(0, 0.5f), {0, 0, 40});
  // 0.75 -> 1.25 wraps: 1.0 is halfway back, and 0.0 (= 1.0) too.
  ExpectRotation(clip->SampleTrack(0, 1.0f), {0, 0, 40});
  ExpectRotation(clip->SampleTrack(0, 0.0f), {0, 0, 40});
  // 0.125 counts as 1.125 in the wrapped stretch from 0.75 to 1.25. That is three quarters of the
  // way from 80 back to 0, hence 20.
  ExpectRotation(clip->SampleTrack(0, 0.125f), {0, 0, 20});
  // The root offset wraps in the same way: time 0 is halfway from height 1 back to 0. Time 0.5
  // gives the same height on the way up.
  EXPECT_NEAR(clip->SampleRoot(0.0f).y, 0.5f, 1e-5f);
  EXPECT_NEAR(clip->SampleRoot(0.5f).y, 0.5f, 1e-5f);
}

TEST(AnimClip, BoneLeftOutOfAPoseKeepsBlendingAcrossIt) {
  auto clip = ParseOk(R"({"length": 1, "poses": [
      {"t": 0, "bones": {"Arm": [0, 0, 0], "Leg": [0, 0, 0]}},
      {"t": 0.5, "bones": {"Leg": [0, 0, 50]}},
      {"t": 1, "bones": {"Arm": [0, 0, 100], "Leg": [0, 0, 0]}}]})");
  ASSERT_EQ(clip->tracks.size(), 2u);
  // The middle pose omits Arm, so Arm blends straight from 0 at time 0 to 100 at time 1. Leg also
  // stands at 50 here; the key count below tells the two apart, as Leg has three keys and Arm two.
  ExpectRotation(clip->SampleTrack(0, 0.5f), {0, 0, 50});
  EXPECT_EQ(clip->tracks[0].keys.size(), 2u);
}

TEST(AnimClip, EventsAreSortedByTimeKeepingFileOrderAmongEqualTimes) {
  auto clip = ParseOk(R"({"length": 1, "events": [
      {"t": 0.5, "fn": "B", "int": 7}, {"t": 0.1, "fn": "A", "float": 0.5},
      {"t": 0.5, "fn": "C", "asset": "Sounds/Swish"}]})");
  // A moves to the front because of its time. B and C share 0.5, so they must stay in the order
  // they were written, which needs a stable sort.
  ASSERT_EQ(clip->events.size(), 3u);
  EXPECT_EQ(clip->events[0].handler, "A");
  EXPECT_FLOAT_EQ(clip->events[0].floatArgument, 0.5f);
  EXPECT_EQ(clip->events[1].handler, "B");
  EXPECT_EQ(clip->events[1].intArgument, 7);
  EXPECT_EQ(clip->events[2].assetPath, "Sounds/Swish");
}

TEST(AnimClip, MalformedClipsAreRefusedWithAMessage) {
  // Each case holds only a fragment of the expected message, enough to show that the right rule
  // refused the clip while leaving the rest of the wording free.
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"{", "not valid JSON"},
      {"[]", "top level"},
      {R"({"loop": true})", "\"length\""},
      {R"({"length": 0})", "\"length\""},
      {R"({"length": "1"})", "\"length\""},
      {R"({"length": 1, "loop": 1})", "\"loop\""},
      {R"({"length": 1, "poses": [{"t": 2}]})", "pose 0"},
      {R"({"length": 1, "poses": [{"t": 0.5}, {"t": 0.5}]})", "increasing"},
      {R"({"length": 1, "poses": [{"t": 0, "bones": {"Arm": [0, 0]}}]})", "bone 'Arm'"},
      {R"({"length": 1, "poses": [{"t": 0, "rot": {}}]})", "unknown key 'rot'"},
      {R"({"length": 1, "events": [{"t": 0.5}]})", "\"fn\""},
      {R"({"length": 1, "events": [{"t": -1, "fn": "A"}]})", "event 0"},
      {R"({"length": 1, "events": [{"t": 0, "fn": "A", "float": 1, "int": 2}]})", "one argument"},
      {R"({"length": 1, "events": [{"t": 0, "fn": "A", "int": 1.5}]})", "bad argument 'int'"},
      {R"({"length": 1, "event": []})", "unknown key 'event'"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimationClip::Parse(c.json, "bad", error)) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
    // rfind with position 0 can match only at the start, so this requires every message to begin
    // with the name of the clip.
    EXPECT_EQ(error.rfind("clip 'bad'", 0), 0u) << error;
  }
}

TEST(AnimClip, ShippedClipsControllerAndSkeletonLoad) {
  // Captures from before the first load, so the check at the end covers the controller, its clips
  // and the skeleton.
  LogCapture log;
  auto controller = AnimationAssets::LoadController("Animations/Controllers/Humanoid");
  ASSERT_TRUE(controller);
  for (const char* state : {"Idle", "Run", "PunchRight"}) {
    const AnimatorController::State* s = controller->FindState(state);
    ASSERT_TRUE(s) << state;
    EXPECT_TRUE(s->clip);
  }
  // Idle must repeat while PunchRight must be a one-shot that carries events.
  EXPECT_TRUE(controller->FindState("Idle")->clip->loop);
  EXPECT_FALSE(controller->FindState("PunchRight")->clip->loop);
  EXPECT_FALSE(controller->FindState("PunchRight")->clip->events.empty());

  auto skeleton = AnimationAssets::LoadSkeleton("Animations/Skeletons/Humanoid");
  ASSERT_TRUE(skeleton);
  for (const char* bone : {"Torso", "Spine1", "Spine2", "Neck", "Head", "LeftShoulder", "LeftArm", "RightShoulder",
                           "RightArm", "LeftThigh", "LeftLeg", "LeftFoot", "RightThigh", "RightLeg", "RightFoot"})
    EXPECT_GE(skeleton->IndexOf(bone), 0) << bone;
  // Together with the 15 names looked up above, the count rules out additional bones.
  EXPECT_EQ(skeleton->bones.size(), 15u);
  // Every bone a shipped clip moves exists in the skeleton.
  for (auto& state : controller->States())
    for (auto& track : state.clip->tracks) EXPECT_GE(skeleton->IndexOf(track.bone), 0) << track.bone;
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST(AnimClip, AssetPathsStayInsideTheAssetFolder) {
  // A refused path comes back empty. The third case starts in a valid folder but climbs out of it,
  // so looking at the first part of a path would not be enough.
  EXPECT_TRUE(AnimationAssets::FilePath("../secrets").empty());
  EXPECT_TRUE(AnimationAssets::FilePath("/etc/passwd").empty());
  EXPECT_TRUE(AnimationAssets::FilePath("Animations/../../x").empty());
  EXPECT_TRUE(AnimationAssets::FilePath("").empty());
  // The extension is optional and is not added twice.
  EXPECT_EQ(AnimationAssets::FilePath("Animations/Clips/Idle.json"),
            AnimationAssets::FilePath("Animations/Clips/Idle"));
}

TEST(AnimClip, AMissingAssetIsLoggedOnceAndAnswersNull) {
  // Without this, a failure remembered from an earlier load could keep the message from being
  // logged here.
  AnimationAssets::ClearCache();
  LogCapture log;
  EXPECT_FALSE(AnimationAssets::LoadClip("Animations/Clips/NoSuchClip"));
  EXPECT_FALSE(AnimationAssets::LoadClip("Animations/Clips/NoSuchClip"));
  // The second request answers null as well but adds no message.
  EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchClip"), 1);
}

TEST(AnimClip, MalformedControllerAndSkeletonAreRefused) {
  // One table serves both parsers, and the flag picks which one reads the text. The skeleton cases
  // set its rules: only the first bone may lack a parent, a parent is listed before its children,
  // and names are unique.
  struct Case {
    bool skeleton;
    const char* json;
    const char* says;
  } cases[] = {
      {false, R"({"states": []})", "\"states\""},
      {false, R"({"states": {"Idle": {}}})", "\"clip\""},
      {false, R"({"states": {"Idle": {"clip": "x", "speed": "fast"}}})", "\"speed\""},
      {true, R"({"bones": []})", "\"bones\""},
      {true, R"({"bones": [{"name": "A"}, {"name": "B"}]})", "needs a parent"},
      {true, R"({"bones": [{"name": "A"}, {"name": "B", "parent": "C"}]})", "listed before"},
      {true, R"({"bones": [{"name": "A"}, {"name": "A", "parent": "A"}]})", "twice"},
      {true, R"({"bones": [{"name": "A", "position": [1, 2]}]})", "position"},
  };
  for (auto& c : cases) {
    std::string error;
    // The parsers return different pointer types, so each result is turned into a bool before the
    // two branches meet.
    bool ok = c.skeleton ? SkeletonDefinition::Parse(c.json, "bad", error) != nullptr
                         : AnimatorController::Parse(c.json, "bad", error) != nullptr;
    EXPECT_FALSE(ok) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(AnimClip, ControllerRefusesStatesWithoutAUsableClip) {
  LogCapture log;
  AnimatorController controller;
  // Built by hand because the parser refuses a length of 0; AddState therefore has to make its own
  // check on clips that never went through it.
  auto empty = std::make_shared<AnimationClip>();
  empty->length = 0.0f;
  controller.AddState("None", nullptr);
  controller.AddState("Empty", empty);
  EXPECT_FALSE(controller.FindState("None"));
  EXPECT_FALSE(controller.FindState("Empty"));
  // Both refusals are logged, one for the missing clip and one for the clip without length.
  EXPECT_EQ(log.Count(LogLevel::Error, "needs a clip"), 2);
}
