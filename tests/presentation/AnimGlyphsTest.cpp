// A word's letters bob on one sine wave along the word, on the game clock; x and z stay.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "presentation/AnimGlyphs.h"
#include "support/EngineTest.h"

class AnimGlyphsTest : public EngineTest {};

TEST_F(AnimGlyphsTest, LettersFollowTheWaveAlongTheWord) {
  GameObject* word = GameObject::Create("Word");
  auto* glyphs = word->AddComponent<AnimGlyphs>();
  glyphs->SetAmplitude(0.5f);
  GameObject* letters[3];
  for (int i = 0; i < 3; ++i) {
    letters[i] = GameObject::Create("L");
    letters[i]->transform()->SetParent(word->transform());
    // The starting height of 9 is far outside the wave's 0.5 amplitude, so the check fails unless
    // the component overwrites y.
    letters[i]->transform()->SetLocalPosition(Vector3(0.7f * static_cast<float>(i), 9, 0.25f));
  }
  for (int f = 0; f < 20; ++f) FrameLoop::RunFrame(1.0f / 60);
  // Read after the last frame, with no frame following, so it is the time the letters were last
  // placed with.
  const float clock = Time::time();
  for (GameObject* l : letters) {
    const Vector3 p = l->transform()->localPosition();
    // The phase is the letter's own x plus pi times the clock, so one full bob takes two seconds.
    EXPECT_NEAR(p.y, std::sin(p.x + clock * Mathf::PI) * 0.5f, 1e-5f);
    EXPECT_EQ(p.z, 0.25f);
  }
  EXPECT_EQ(letters[2]->transform()->localPosition().x, 1.4f);
}
