/*
 * Checks how an animator's clips are found by name: without a controller, with states that share a
 * clip, and with two different clips of one name. A single controller grows through the test, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/extensions/MiscExtensionsAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/LibraryError.h"
#include "support/EngineTest.h"

namespace {
using AnimationExtensionsTest = EngineTest;

// Makes a new object on each call, so two calls with one name give clips that differ; the last
// check relies on that.
std::shared_ptr<AnimationClip> Clip(const char* name) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  return c;
}

TEST_F(AnimationExtensionsTest, ClipsByName) {
  auto idle = Clip("Idle"), run = Clip("Run");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", idle);
  controller->AddState("Walk", run, 0.5f);
  controller->AddState("Run", run);
  auto* animator = GameObject::Create("a")->AddComponent<Animator>();
  EXPECT_EQ(MiscExtensions::GetClip(animator, "Run"), nullptr);
  EXPECT_TRUE(MiscExtensions::GetClipDictionary(animator).empty());
  animator->SetController(controller);
  EXPECT_EQ(MiscExtensions::GetClip(animator, "Run"), run);
  EXPECT_EQ(MiscExtensions::GetClip(animator, "run"), nullptr);
  auto all = MiscExtensions::GetClipDictionary(animator);
  // Three states give two entries, because Walk and Run hold the same clip object.
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at("Idle"), idle);

  controller->AddState("Other", Clip("Idle"));
  EXPECT_THROW(MiscExtensions::GetClipDictionary(animator), LibraryError);
}
}  // namespace
