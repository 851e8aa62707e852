/*
 * Follows labels from static Draw calls into a host object made on demand, then through one frame
 * to the debug overlay. One-frame labels are dropped once handed over, while permanent ones are
 * kept.
 */
#include <gtest/gtest.h>

#include "core/debug/DebugLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/DebugOverlay.h"

TEST(DebugLabelTest, FirstCallMakesTheHostAndLabelsKeepTheirOrder) {
  // Starts from an empty world, so the host found below was made by these calls.
  FrameLoop::ResetWorld();
  DebugLabel::Draw("first");
  DebugLabel::Draw(std::string("second"), Color::red);
  DebugLabel::DrawForever(Vector3(1, 2, 3), 42, Color::green);
  GameObject* host = GameObject::Find("Debug Label");
  ASSERT_NE(host, nullptr);
  DebugLabel* labels = host->GetComponent<DebugLabel>();
  ASSERT_EQ(labels->labels2D().size(), 2u);
  EXPECT_EQ(labels->labels2D()[0].text, "first");
  EXPECT_EQ(labels->labels2D()[0].colour, Color::white);
  EXPECT_EQ(labels->labels2D()[1].colour, Color::red);
  ASSERT_EQ(labels->permanent3DLabels().size(), 1u);
  EXPECT_EQ(labels->permanent3DLabels()[0].text, "42");
  // A frame hands them to the overlay; the one-frame ones go, the permanent one stays.
  FrameLoop::RunFrames(1);
  // Two one-frame labels and one permanent label.
  EXPECT_EQ(DebugOverlay::Labels().size(), 3u);
  EXPECT_TRUE(labels->labels2D().empty());
  EXPECT_EQ(labels->permanent3DLabels().size(), 1u);
  DebugLabel::Draw("again");
  EXPECT_EQ(GameObject::Find("Debug Label"), host);
  FrameLoop::ResetWorld();
}
