/*
 * Checks the setting for placing moves by hand and the lookup of a move's icon by number. The
 * setting shows in a static flag, a stored preference and the button's sprite, which have to
 * agree. Its tests run one frame so that the component reads the preference, then toggle and
 * compare. The icon test points the resources at a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "states/CharacterMovementState.h"
#include "states/MoveSettings.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {
// The stored preference can outlast a test, so the key is removed on both sides: no earlier choice
// decides the start, and none is left behind.
class MoveSettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::DeleteKey(MoveSettings::kPreferenceKey);
  }
  void TearDown() override {
    PlayerPrefs::DeleteKey(MoveSettings::kPreferenceKey);
    EngineTest::TearDown();
  }
};

TEST_F(MoveSettingsTest, StartsOffWithoutAPreferenceAndStoresEachToggleAtOnce) {
  MoveSettings::_canPlaceMoves = true;  // left over from elsewhere: the preference decides
  GameObject* go = GameObject::Create("Place Moves");
  Image* button = go->AddComponent<Image>();
  auto on = std::make_shared<Texture2D>(2, 2), off = std::make_shared<Texture2D>(2, 2);
  MoveSettings* settings = go->AddComponent<MoveSettings>();
  settings->_checkedIcon = on;
  settings->_uncheckedIcon = off;
  settings->_buttonImage = button;
  // Icons and button are assigned before this frame because the first sprite is chosen during it.
  FrameLoop::RunFrames(1, 0.02f);
  EXPECT_FALSE(MoveSettings::_canPlaceMoves);
  EXPECT_EQ(button->sprite(), off);

  settings->CanPlaceMoves();
  EXPECT_TRUE(MoveSettings::_canPlaceMoves);
  // The default of -1 is neither stored value, so a missing key cannot pass for on (1) or off (0).
  EXPECT_EQ(PlayerPrefs::GetInt(MoveSettings::kPreferenceKey, -1), 1);
  EXPECT_EQ(button->sprite(), on);
  settings->CanPlaceMoves();
  EXPECT_EQ(PlayerPrefs::GetInt(MoveSettings::kPreferenceKey, -1), 0);
  EXPECT_EQ(button->sprite(), off);
}

TEST_F(MoveSettingsTest, AStoredChoiceIsReadAtTheFirstFrameAndAToggleWithoutButtonStillStores) {
  PlayerPrefs::SetInt(MoveSettings::kPreferenceKey, 1);
  MoveSettings* settings = GameObject::Create("Place Moves")->AddComponent<MoveSettings>();
  FrameLoop::RunFrames(1, 0.02f);
  EXPECT_TRUE(MoveSettings::_canPlaceMoves);
  settings->CanPlaceMoves();
  EXPECT_EQ(PlayerPrefs::GetInt(MoveSettings::kPreferenceKey, -1), 0);
}

TEST_F(MoveSettingsTest, AMoveIconIsThePackagedPictureOfItsNumberOrNone) {
  TempDir root;
  std::filesystem::create_directories(root / "skill");
  // Unequal sides make a swap of width and height show up.
  Texture2D picture(3, 2);
  picture.SetPixel(0, 0, Color32(200, 10, 20, 255));
  ASSERT_TRUE(WriteFileBytes(root / "skill/7.png", picture.EncodeToPNG()));
  TempDir::Write(root / "skill/8.png", "not a picture");
  ASSERT_TRUE(Resources::SetRoot(root.path()));
  CharacterMovementState state;
  state.indexIcon = 7;
  std::shared_ptr<Texture2D> icon = state.iconNew();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 3);
  EXPECT_EQ(icon->height(), 2);
  EXPECT_EQ(icon->GetPixel(0, 0).r, 200) << "bottom-left stays bottom-left";
  // The same state object is asked again, so the lookup has to follow the current `indexIcon` and
  // not keep picture 7.
  state.indexIcon = 8;
  EXPECT_EQ(state.iconNew(), nullptr) << "a broken file is no picture";
  // No file was written for 9: this is the missing picture, where 8 was an unreadable one.
  state.indexIcon = 9;
  EXPECT_EQ(state.iconNew(), nullptr);
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
}
}  // namespace
