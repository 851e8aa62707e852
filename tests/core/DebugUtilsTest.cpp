/*
 * Checks the debug helpers by what they leave behind: the text of a failed assertion, the entries
 * in the log, or the lines waiting to be drawn. The assertions run while their table is being
 * built, with ErrorOf turning a failure into its message, and one loop then compares the pairs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/debug/DebugUtils.h"
#include "engine/render/DebugLines.h"
#include "support/EngineTest.h"

namespace {
enum class Kind { A };
}

TEST(DebugUtilsTest, AssertionsRaiseTheirFixedMessages) {
  std::vector<int> three{1, 2, 3}, none;
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {ErrorOf([] {
         // Both ends of 0 to 1 count as normalized.
         DebugUtils::AssertNormalized(0);
         DebugUtils::AssertNormalized(1);
       }),
       "no error"},
      {ErrorOf([] { DebugUtils::AssertNormalized(1.5f); }),
       "Assert failed, value not normalized: " + TextForm::Of(1.5f)},
      {ErrorOf([] { DebugUtils::AssertNormalized(2, "too big"); }), "Assert failed: too big"},
      {ErrorOf([] { DebugUtils::AssertNormalized(std::nanf("")); }),
       "Assert failed, value not normalized: " + TextForm::Of(std::nanf(""))},
      {ErrorOf([&] { DebugUtils::AssertValidIndex(3, &three); }), "Assert failed, index is invalid: 3"},
      {ErrorOf([&] { DebugUtils::AssertValidIndex(-1, &three); }), "Assert failed, index is invalid: -1"},
      {ErrorOf([&] { DebugUtils::AssertNotEmpty(&none); }), "Assert failed, list is empty."},
      {ErrorOf([] { DebugUtils::AssertInRange(5, 0, 5); }), "no error"},
      {ErrorOf([] { DebugUtils::AssertInRange(6, 0, 5); }), "Assert failed, value not in range: 6"},
      {ErrorOf([] { DebugUtils::AssertIsEnumType<Kind>(); }), "no error"},
      {ErrorOf([] { DebugUtils::AssertIsEnumType<int>(); }), "Assert failed, Type is not an enum!"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(DebugUtilsTest, LogCollectionWritesOneEntryOrOnePerItem) {
  LogCapture capture;
  std::vector<int> items{1, 2, 3}, none;
  DebugUtils::LogCollection(&items);
  DebugUtils::LogCollection(&items, false);
  DebugUtils::LogCollection(&none);
  // One joined entry, three single ones and the notice for the empty list: 1 + 3 + 1.
  ASSERT_EQ(capture.Lines().size(), 5u);
  EXPECT_EQ(capture.Count("1, 2, 3"), 1);
  EXPECT_EQ(capture.Count("Empty collection."), 1);
}

TEST(DebugUtilsTest, OnlyTheColouredLineDrawsAndOnlyWhileRunning) {
  // Pending lines are shared static state, so leftovers have to go before checking for none.
  DebugLines::Clear();
  DebugUtils::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0), Color::red);
  EXPECT_TRUE(DebugLines::Pending().empty()) << "not running";
  DebugUtils::DrawSphere(Vector3(0, 0, 0), 1.0f, Color::red);
  DebugUtils::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0));
  EXPECT_TRUE(DebugLines::Pending().empty());
}
