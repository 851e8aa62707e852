/*
 * Checks how ScriptableEnum values are gathered into lists per class, found by name, index or
 * identifier, and combined in a ScriptableEnumMask. The small classes at the top supply the shapes
 * the tests need: a base with a subclass, an abstract base, two values of one name, no values, and
 * values made at run time. The fixture marks the assets for reload before each test, and the next
 * lookup rebuilds the lists. The mask tests build on the same lists, because a value's index
 * decides its bit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "core/enums/ScriptableEnumMask.h"
#include "core/scenes/SceneReference.h"
#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"
#include "support/CoreAssetTest.h"

// Has the values a1 and a2 of its own and also lists b1 from EnumB. Positions 0 to 2 are therefore
// valid, and a full mask is 0b111.
class EnumA : public ScriptableEnum {
  CO_OBJECT(EnumA, ScriptableEnum)
};
CO_REGISTER(EnumA, ScriptableEnum) {}
class EnumB : public EnumA {
  CO_OBJECT(EnumB, EnumA)
};
CO_REGISTER(EnumB, EnumA) {}
// The pure virtual Kind means no object can be exactly an EnumC, so its list can hold subclass
// values only.
class EnumC : public ScriptableEnum {
  CO_OBJECT(EnumC, ScriptableEnum)
 public:
  virtual void Kind() = 0;
};
CO_REGISTER(EnumC, ScriptableEnum) {}
class EnumD : public EnumC {
  CO_OBJECT(EnumD, EnumC)
 public:
  void Kind() override {}
};
CO_REGISTER(EnumD, EnumC) {}
class EnumE : public EnumC {
  CO_OBJECT(EnumE, EnumC)
 public:
  void Kind() override {}
};
CO_REGISTER(EnumE, EnumC) {}
class EnumDup : public ScriptableEnum {
  CO_OBJECT(EnumDup, ScriptableEnum)
};
CO_REGISTER(EnumDup, ScriptableEnum) {}
class EnumNone : public ScriptableEnum {
  CO_OBJECT(EnumNone, ScriptableEnum)
};
CO_REGISTER(EnumNone, ScriptableEnum) {}
// Starts without values, so the 33 values a test creates get the indices 0 to 32.
class EnumMany : public ScriptableEnum {
  CO_OBJECT(EnumMany, ScriptableEnum)
};
CO_REGISTER(EnumMany, ScriptableEnum) {}

// An asset that Resources::Load fills through Fields. The names passed to the visitor tie each
// member to its entry in the data, so they have to change together with it.
class MaskHolder : public ScriptableObject {
  CO_OBJECT(MaskHolder, ScriptableObject)
 public:
  ScriptableEnumMask<EnumA> mask;
  SceneReference next;
  void Fields(FieldVisitor& v) override {
    v.Field("mask", mask);
    v.Field("next", next);
  }
};
CO_REGISTER(MaskHolder, ScriptableObject) {}

namespace {
class ScriptableEnumTest : public CoreAssetTest {
 protected:
  void SetUp() override {
    CoreAssetTest::SetUp();
    // Drops runtime values left by an earlier test, so indices and counts start again from the
    // asset data.
    ScriptableEnum::MarkAssetsForReload();
  }
  // Reduces a list to its names, so that one assertion covers both its content and its order.
  static std::vector<std::string> Names(const std::vector<EnumA*>& values) {
    std::vector<std::string> out;
    for (auto* v : values) out.push_back(v->name());
    return out;
  }
};

TEST_F(ScriptableEnumTest, SubclassValuesFollowAClassOwnValues) {
  LogCapture log;
  EXPECT_EQ(Names(ScriptableEnum::GetValues<EnumA>()), (std::vector<std::string>{"a1", "a2", "b1"}));
  EXPECT_EQ(ScriptableEnum::GetCount<EnumB>(), 1);
  auto* b1 = ScriptableEnum::GetValue<EnumB>("b1");
  auto* a2 = ScriptableEnum::GetValue<EnumA>("a2");
  // Index counts within the value's own class: b1 is 0 as an EnumB, yet it stands at position 2 in
  // the list of EnumA.
  EXPECT_EQ(b1->Index(), 0);
  EXPECT_EQ(a2->Index(), 1);
  EXPECT_EQ(ScriptableEnum::GetValue<EnumA>("b1"), b1);
  EXPECT_EQ(ScriptableEnum::GetValue<EnumA>(2), b1);
  EXPECT_EQ(ScriptableEnum::GetValueFromGUID("a2-guid"), a2);
  EXPECT_EQ(a2->GUID(), "a2-guid");
}

TEST_F(ScriptableEnumTest, AnAbstractBaseListsItsSubclassesAfterEveryClassWithValues) {
  LogCapture log;
  const auto types = ScriptableEnum::GetAllTypes();
  // EnumC comes last although its subclasses come first, since it has no values of its own.
  // EnumNone and EnumMany have no values at all and are absent.
  const std::vector<const TypeInfo*> expected = {&EnumD::StaticType(), &EnumE::StaticType(), &EnumDup::StaticType(),
                                                 &EnumA::StaticType(), &EnumB::StaticType(), &EnumC::StaticType()};
  EXPECT_EQ(types, expected);
  std::vector<std::string> names;
  for (auto* v : ScriptableEnum::GetValues<EnumC>()) names.push_back(v->name());
  EXPECT_EQ(names, (std::vector<std::string>{"d1", "d2", "e1"}));
}

TEST_F(ScriptableEnumTest, DuplicateNamesAreLoggedAndTheFirstIsFound) {
  // The capture has to exist before the first lookup, because that lookup builds the lists and
  // logs the duplicate.
  LogCapture log;
  auto values = ScriptableEnum::GetValues<EnumDup>();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Error, "Duplicate ScriptableEnum name: same (EnumDup)"), 1);
  // Both values keep their place in the list; only the lookup by name has to choose, and it takes
  // the first.
  EXPECT_EQ(ScriptableEnum::GetValue<EnumDup>("same"), values[0]);
  EXPECT_EQ(values[0]->Index(), 0);
  EXPECT_EQ(values[1]->Index(), 1);
}

TEST_F(ScriptableEnumTest, ErrorsCarryTheirTexts) {
  LogCapture log;
  // Names are matched by exact case, so "A1" does not find a1.
  EXPECT_EQ(ErrorOf([] { ScriptableEnum::GetValue<EnumA>("A1"); }), "No ScriptableEnum value with name: A1");
  EXPECT_EQ(ErrorOf([] { ScriptableEnum::GetValue<EnumNone>("x"); }), "No ScriptableEnum values of type: EnumNone");
  EXPECT_EQ(ErrorOf([] { ScriptableEnum::GetValue<EnumNone>(0); }), "No ScriptableEnum values of type: EnumNone");
  EXPECT_EQ(ErrorOf([] { ScriptableEnum::GetRandomValue<EnumNone>(); }), "No ScriptableEnums of Type: EnumNone");
  // The three values occupy indices 0 to 2, so 3 is the first index past the end.
  EXPECT_THROW(ScriptableEnum::GetValue<EnumA>(3), LibraryError);
  EXPECT_THROW(ScriptableEnum::GetValue<EnumA>(-1), LibraryError);
  EXPECT_THROW(ScriptableEnum::GetValueFromGUID("nobody"), LibraryError);
  // Asking for the list or the count of a class without values is no error; only asking for a
  // particular value is.
  EXPECT_TRUE(ScriptableEnum::GetValues<EnumNone>().empty());
  EXPECT_EQ(ScriptableEnum::GetCount<EnumNone>(), 0);
  try {
    ScriptableEnum::GetValue<EnumNone>("x");
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.kind(), LibraryError::Kind::Argument);
    EXPECT_EQ(e.paramName(), "type");
  }
  // CreateInstance adds the object to no list, so Index has no position to report and names the
  // object in its error.
  auto* loose = ScriptableObject::CreateInstance<EnumA>();
  loose->SetName("loose");
  EXPECT_EQ(ErrorOf([&] { loose->Index(); }),
            "No ScriptableEnum value in asset list for type: EnumA, with value: loose");
}

TEST_F(ScriptableEnumTest, RandomValuesComeFromTheClassList) {
  LogCapture log;
  // A fixed seed makes every run draw the same sequence. With even odds, the chance that 60 draws
  // miss a given one of three values is (2/3)^60, far below one in a billion.
  Random::InitState(3);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; i++) {
    auto* v = ScriptableEnum::GetRandomValue<EnumA>();
    auto all = ScriptableEnum::GetValues<EnumA>();
    for (size_t k = 0; k < all.size(); k++)
      if (all[k] == v) seen[k]++;
  }
  for (size_t k = 0; k < 3; k++) EXPECT_GT(seen[k], 0) << k;
}

TEST_F(ScriptableEnumTest, RuntimeValuesJoinTheListsUntilTheRegistryIsRebuilt) {
  LogCapture log;
  auto* r = ScriptableEnum::CreateRuntimeValue<EnumB>("runtime");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(ScriptableEnum::GetValue<EnumB>("runtime"), r);
  // Runtime values are appended after the loaded ones: b1 has index 0, so this one gets 1.
  EXPECT_EQ(r->Index(), 1);
  EXPECT_EQ(ScriptableEnum::GetCount<EnumA>(), 4);                         // joins its base's list
  EXPECT_THROW(ScriptableEnum::GetValue<EnumA>("runtime"), LibraryError);  // but not its base's names
  ScriptableEnum::CreateRuntimeValue<EnumB>("runtime");
  EXPECT_EQ(log.Count(LogLevel::Error, "Duplicate ScriptableEnum name: runtime (EnumB)"), 1);
  // Any value asset coming into being marks the registry stale: the runtime values are dropped.
  ScriptableObject::CreateInstance<EnumA>();
  EXPECT_THROW(ScriptableEnum::GetValue<EnumB>("runtime"), LibraryError);
  EXPECT_EQ(ScriptableEnum::GetCount<EnumB>(), 1);
}

TEST_F(ScriptableEnumTest, MissingOrRepeatedIdentifiersAreLoggedAndTheLoadGoesOn) {
  UseRoot("bad-guids");
  // Marked again after the root has changed, so the next lookup builds the lists from the new
  // data.
  ScriptableEnum::MarkAssetsForReload();
  LogCapture log;
  EXPECT_EQ(ScriptableEnum::GetCount<EnumA>(), 3);
  EXPECT_EQ(log.Count(LogLevel::Error, "scriptable enum none has no _guid"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "scriptable enum two repeats the _guid same"), 1);
  // The first value with a repeated identifier owns it. The value without one and the repeating
  // one still keep their places, which is why the count is 3 and "two" has index 2.
  EXPECT_EQ(ScriptableEnum::GetValueFromGUID("same"), ScriptableEnum::GetValue<EnumA>("one"));
  EXPECT_EQ(ScriptableEnum::GetValue<EnumA>("two")->Index(), 2);
}

class MaskTest : public ScriptableEnumTest {};

TEST_F(MaskTest, EverythingHoldsEveryValue) {
  LogCapture log;
  ScriptableEnumMask<EnumA> mask;
  EXPECT_TRUE(mask.IsNothing());
  mask.SetAsEverything();
  auto* b1 = ScriptableEnum::GetValue<EnumB>("b1");
  EXPECT_TRUE(mask.Contains(b1));
  EXPECT_EQ(mask.Count(), 3);
  EXPECT_EQ(mask.GetBitMask(), 0b111);
  // Taking one value out of a full mask has to leave the other two in place, so that adding it
  // back makes it the third entry again, without a duplicate.
  mask.Remove(b1);
  mask.Add(b1);
  EXPECT_EQ(mask.Count(), 3);
  EXPECT_EQ(mask[2], b1);
  EXPECT_EQ(mask.GetRawValues().size(), 3u);
}

TEST_F(MaskTest, BitMasksRoundTrip) {
  LogCapture log;
  ScriptableEnumMask<EnumA> mask;
  auto* a2 = ScriptableEnum::GetValue<EnumA>("a2");
  auto* b1 = ScriptableEnum::GetValue<EnumA>("b1");
  mask.Add(b1);
  mask.Add(a2);
  // Adding a value twice has no effect. Entries keep the order in which they were added, so b1 is
  // first, while the bits follow the index: a2 gives 1 << 1 and b1 gives 1 << 2, together 0b110.
  mask.Add(b1);
  EXPECT_EQ(mask.Count(), 2);
  EXPECT_EQ(mask[0], b1);
  EXPECT_EQ(mask.GetBitMask(), 0b110);
  EXPECT_FALSE(mask.Contains(ScriptableEnum::GetValue<EnumA>("a1")));
  mask.SetFromBitMask(0b111);
  EXPECT_TRUE(mask.IsEverything());
  EXPECT_EQ(mask.GetRawValues().size(), 3u);
  mask.SetFromBitMask(0);
  EXPECT_TRUE(mask.IsNothing());
  EXPECT_FALSE(mask.IsEverything());
  // Bits 0 and 2 select a1 and b1, which become entries 0 and 1. Entry 2 does not exist even
  // though bit 2 is set.
  mask.SetFromBitMask(0b101);
  EXPECT_EQ(mask.Count(), 2);
  EXPECT_EQ(mask[1], b1);
  EXPECT_THROW(mask[2], LibraryError);
}

TEST_F(MaskTest, MoreThanThirtyTwoValuesFoldOntoTheLowBitsWithAWarning) {
  LogCapture log;
  std::vector<EnumMany*> values;
  for (int i = 0; i < 33; i++)
    values.push_back(ScriptableEnum::CreateRuntimeValue<EnumMany>(std::string("v").append(std::to_string(i))));
  ScriptableEnumMask<EnumMany> mask;
  // An int has 32 bits, so index 32 wraps to bit 32 % 32 = 0 and the mask reads 1.
  mask.Add(values[32]);
  EXPECT_EQ(mask.GetBitMask(), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "EnumMany"), 1);
  mask = ScriptableEnumMask<EnumMany>();
  mask.Add(values[31]);
  // Index 31 is the sign bit, so the expected number is written as unsigned and then cast.
  EXPECT_EQ(mask.GetBitMask(), static_cast<int>(0x80000000u));
  mask.SetFromBitMask(1);  // positions 0 and 32
  // The two conversions since the last count, one in each direction, add two warnings to the
  // first.
  EXPECT_EQ(log.Count(LogLevel::Warning, "EnumMany"), 3);
  EXPECT_EQ(mask.Count(), 2);
  EXPECT_EQ(mask[1], values[32]);
}

TEST_F(MaskTest, MasksAndSceneReferencesLoadFromData) {
  LogCapture log;
  auto* holder = Resources::Load<MaskHolder>("MaskHolder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->next.SceneName(), "Roof");
  EXPECT_EQ(holder->mask.Count(), 2);
  EXPECT_EQ(holder->mask[0], ScriptableEnum::GetValue<EnumA>("a2"));
  // The data lists a2 first and that order is kept, while the bits for a1 and a2 are 0 and 1 in
  // either order.
  EXPECT_EQ(holder->mask.GetBitMask(), 0b011);
  EXPECT_EQ(log.Count(LogLevel::Error, "MaskHolder"), 0);
}
}  // namespace
