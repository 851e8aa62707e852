/*
 * Tests the helpers that count, step through and parse the declared values of an enum, then two
 * attributes: one that turns float limits into integer ones and one that accepts only component
 * types. Tier is a plain run of values, while Aliased repeats a number so that different ways of
 * counting disagree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/EnumUtils.h"
#include "core/attributes/PrefabDropdownAttribute.h"
#include "engine/base/LibraryError.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace attributes_test {
enum class Tier { None, Intern, Manager, Director, Boss };
// Second and Alias share the number 1, so there are four names but three distinct numbers: 0, 1
// and -1.
enum Aliased { First = 0, Second = 1, Alias = 1, Minus = -1 };
}  // namespace attributes_test
CO_ENUM_NAMES(attributes_test::Tier, {attributes_test::Tier::None, "None"}, {attributes_test::Tier::Intern, "Intern"},
              {attributes_test::Tier::Manager, "Manager"}, {attributes_test::Tier::Director, "Director"},
              {attributes_test::Tier::Boss, "Boss"});
CO_ENUM_NAMES(attributes_test::Aliased, {attributes_test::First, "First"}, {attributes_test::Second, "Second"},
              {attributes_test::Alias, "Alias"}, {attributes_test::Minus, "Minus"});

namespace {
using attributes_test::Aliased;
using attributes_test::Tier;

TEST(EnumUtilsTest, CountsDeclaredValuesOnceAndCaches) {
  // The cache may already hold other enums, so growth is measured from here. Tier itself must not
  // have been counted earlier, or the first call would add nothing.
  const size_t before = EnumUtils::CachedCount();
  EXPECT_EQ(EnumUtils::GetCount<Tier>(), 5);
  EXPECT_EQ(EnumUtils::CachedCount(), before + 1);
  EXPECT_EQ(EnumUtils::GetCount<Tier>(), 5);
  EXPECT_EQ(EnumUtils::CachedCount(), before + 1);
  EXPECT_EQ(EnumUtils::GetCount(EnumInfoOf<Aliased>()), 4);  // shared numbers count separately
  EXPECT_EQ(EnumUtils::CountUnique<Aliased>(), 3);
  EXPECT_EQ(EnumUtils::CountPositive<Aliased>(), 2);
  EXPECT_EQ(EnumInfoOf<Tier>().Name(), "attributes_test::Tier");
}

TEST(EnumUtilsTest, StepsWrapAround) {
  EXPECT_EQ(EnumUtils::GetNextValueWrapped(Tier::Boss), Tier::None);
  EXPECT_EQ(EnumUtils::GetNextValueWrapped(Tier::Intern), Tier::Manager);
  EXPECT_EQ(EnumUtils::GetPreviousValueWrapped(Tier::None), Tier::Boss);
}

TEST(EnumUtilsTest, TryParseIsExactAndEmptiesOnFailure) {
  // Starts filled, so the failed parse has to empty it rather than leave it alone.
  std::optional<Tier> v = Tier::Boss;
  EXPECT_FALSE(EnumUtils::TryParse<Tier>("none", v));
  EXPECT_FALSE(v.has_value());
  EXPECT_TRUE(EnumUtils::TryParse<Tier>("None", v));
  EXPECT_EQ(v, Tier::None);
  std::optional<long long> raw;
  EXPECT_TRUE(EnumUtils::TryParse(EnumInfoOf<Aliased>(), "Alias", raw));
  EXPECT_EQ(raw, 1);
  EXPECT_FALSE(EnumUtils::TryParse(EnumInfoOf<Aliased>(), "", raw));
}

TEST(AttributesTest, ClampIntegerLimits) {
  const float inf = std::numeric_limits<float>::infinity();
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and infinities become the
  // ends of the int range.
  const std::vector<std::pair<float, int>> cases = {{inf, INT_MAX}, {-inf, INT_MIN}, {2.5f, 2},   {3.5f, 4},
                                                    {-0.5f, 0},     {1.5f, 2},       {-1.5f, -2}, {7.2f, 7}};
  for (auto& [v, expected] : cases) EXPECT_EQ(ClampAttribute(v, v).MaxInt(), expected) << v;
  ClampAttribute defaults;
  EXPECT_EQ(defaults.MinFloat(), 0.0f);
  EXPECT_EQ(defaults.MaxFloat(), 1.0f);
  // Each limit is rounded by itself, so -0.5 to 1.5 becomes 0 to 2, and the upper integer lies
  // above the float limit.
  ClampAttribute c(-0.5f, 1.5f);
  EXPECT_EQ(c.MinInt(), 0);
  EXPECT_EQ(c.MaxInt(), 2);
  EXPECT_EQ(ClampAttribute(0, inf).MaxInt(), INT_MAX);
}

TEST(AttributesTest, PrefabDropdownWantsAComponentType) {
  PrefabDropdownAttribute ok(&Behaviour::StaticType(), false);
  EXPECT_EQ(ok.Type(), &Behaviour::StaticType());
  EXPECT_FALSE(ok.AllowNull());
  EXPECT_TRUE(PrefabDropdownAttribute().AllowNull());
  try {
    // GameObject is an engine type but no component, so construction must throw; reaching the next
    // line fails the test.
    PrefabDropdownAttribute bad(&GameObject::StaticType());
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.Message(), "Type is not a component type: GameObject");
    EXPECT_EQ(e.kind(), LibraryError::Kind::Argument);
  }
  // An explicit null type is refused, although leaving the type out altogether is accepted above.
  EXPECT_THROW(PrefabDropdownAttribute(nullptr), LibraryError);
}
}  // namespace
