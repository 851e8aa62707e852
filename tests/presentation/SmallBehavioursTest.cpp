// Small lifetime behaviours: an object tied to another goes when that one goes or is switched off,
// and at once when it was never tied.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "presentation/DestroyWithOtherObject.h"
#include "support/EngineTest.h"

namespace {
class SmallBehavioursTest : public EngineTest {};

TEST_F(SmallBehavioursTest, AnObjectTiedToAnotherGoesWithIt) {
  for (const char* how : {"destroyed", "switched off", "never tied"}) {
    SCOPED_TRACE(how);
    GameObject* other = GameObject::Create("Other");
    GameObject* tied = GameObject::Create("Tied");
    Ref<GameObject> handle(tied);
    if (std::string(how) != "never tied") tied->AddComponent<DestroyWithOtherObject>()->SetOtherObject(other);
    else tied->AddComponent<DestroyWithOtherObject>();
    if (std::string(how) != "never tied") {
      FrameLoop::RunFrame(1.0f / 60);
      EXPECT_TRUE(handle) << "kept while the other lives";
    }
    if (std::string(how) == "destroyed") Object::Destroy(other);
    if (std::string(how) == "switched off") other->SetActive(false);
    FrameLoop::RunFrame(1.0f / 60);
    FrameLoop::RunFrame(1.0f / 60);
    EXPECT_FALSE(handle);
  }
}
}  // namespace
