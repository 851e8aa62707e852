#include <gtest/gtest.h>

#include <cmath>

#include "character/CharacterMovement.h"
#include "engine/physics/BoxCollider.h"
#include "support/FighterFixture.h"

namespace {
class RunStateTest : public DriverTest {};
}  // namespace

// Running up a slope steers the torso slower along x and lifts it; on the flat it runs at full speed.
TEST_F(RunStateTest, RunningUphillSlowsAlongTheFloorAndLifts) {
  const float degrees = 14.0f;
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->SetLayer(kGround);
  // A long slab rising to the right from x = 2.
  const float length = 12.0f, rad = degrees * 3.14159265f / 180;
  ramp->transform()->SetPosition(Vector3(2 + std::cos(rad) * length / 2, std::sin(rad) * length / 2 - 0.25f, 0));
  ramp->transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
  ramp->AddComponent<BoxCollider>()->SetSize(Vector3(length, 0.5f, 4));
  CharacterMovement* hero = Spawn("Hero", -4);
  ASSERT_TRUE(hero);
  Frames(FramesFor(1.0f));
  Key(KeyCode::D, true);
  Frames(FramesFor(1.0f));
  const Vector3 flat = hero->Torso()->velocity();
  EXPECT_NEAR(flat.x, hero->RunSpeed(), 0.25f * hero->RunSpeed());
  // Up the slope, once well on it.
  while (TorsoPosition(hero).x < 5.0f && Time::time() < 10.0f) Frames(1);
  const Vector3 a = TorsoPosition(hero);
  Frames(FramesFor(0.5f));
  const Vector3 b = TorsoPosition(hero);
  const float uphill = (b.x - a.x) / 0.5f;
  EXPECT_GT(b.y - a.y, 0.3f);
  // Steered at 0.7 of the run speed: well below the flat run, which the climb alone would not make it.
  EXPECT_LT(uphill, 0.75f * flat.x);
  EXPECT_GT(uphill, 0.4f * hero->RunSpeed());
}
