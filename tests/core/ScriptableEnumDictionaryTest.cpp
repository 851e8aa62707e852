#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "core/enums/ScriptableEnumDictionary.h"
#include "engine/base/LibraryError.h"
#include "support/CoreAssetTest.h"

// Has no packaged values: each test makes its own four at run time.
class DictSuit : public ScriptableEnum {
  CO_OBJECT(DictSuit, ScriptableEnum)
};
CO_REGISTER(DictSuit, ScriptableEnum) {}

namespace {
class ScriptableEnumDictionaryTest : public CoreAssetTest {
 protected:
  void SetUp() override {
    CoreAssetTest::SetUp();
    ScriptableEnum::MarkAssetsForReload();
    for (const char* name : {"clubs", "diamonds", "hearts", "spades"})
      suits.push_back(ScriptableEnum::CreateRuntimeValue<DictSuit>(name));
  }
  std::vector<DictSuit*> suits;
};

TEST_F(ScriptableEnumDictionaryTest, OneDefaultSlotPerValueInIndexOrder) {
  ScriptableEnumDictionary<DictSuit, std::string*> pointers;
  ScriptableEnumDictionary<DictSuit, int> numbers;
  ASSERT_EQ(pointers.Count(), 4);
  ASSERT_EQ(numbers.Count(), 4);
  int slots = 0;
  for (std::string* p : pointers) {
    EXPECT_EQ(p, nullptr);
    ++slots;
  }
  for (int n : numbers) EXPECT_EQ(n, 0);
  EXPECT_EQ(slots, 4);

  // Written through a key, read back through its index, and enumerated in index order.
  for (DictSuit* suit : suits) numbers[suit] = 10 * (suit->Index() + 1);
  EXPECT_EQ(numbers[suits[2]->Index()], 30);
  numbers[3] = 7;
  EXPECT_EQ(numbers[suits[3]], 7);
  EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), (std::vector<int>{10, 20, 30, 7}));
}

TEST_F(ScriptableEnumDictionaryTest, KeysAndIndicesOutsideTheSlotsFail) {
  ScriptableEnumDictionary<DictSuit, float> weights;
  // A value made after the dictionary has an index but no slot.
  DictSuit* late = ScriptableEnum::CreateRuntimeValue<DictSuit>("jokers");
  ASSERT_EQ(late->Index(), 4);
  const std::string outside = "Index was outside the bounds of the array.";
  EXPECT_EQ(ErrorOf([&] { weights[late] = 1.0f; }), outside);
  EXPECT_EQ(ErrorOf([&] { weights[4]; }), outside);
  EXPECT_EQ(ErrorOf([&] { weights[-1]; }), outside);
  EXPECT_EQ(ErrorOf([&] { weights[static_cast<DictSuit*>(nullptr)]; }),
            "Object reference not set to an instance of an object.");
  // A value that is in no list fails inside Index.
  auto* loose = ScriptableObject::CreateInstance<DictSuit>();
  loose->SetName("loose");
  EXPECT_EQ(ErrorOf([&] { weights[loose]; }),
            "No ScriptableEnum value in asset list for type: DictSuit, with value: loose");
}
}  // namespace
