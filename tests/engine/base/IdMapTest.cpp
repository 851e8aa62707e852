// The flat id map against a plain map, through long runs of inserts and erases: ids in sequence (a
// crowd) and in strides (one part of each of many identical fighters).
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "engine/base/IdMap.h"

namespace {
void ExpectSame(const IdMap<int>& m, const std::map<int, int>& ref, int maxId) {
  ASSERT_EQ(m.size(), ref.size());
  for (int id = 1; id <= maxId; id++) {
    const int* v = m.Find(id);
    auto it = ref.find(id);
    if (it == ref.end()) {
      EXPECT_EQ(v, nullptr) << "id " << id;
      continue;
    }
    ASSERT_NE(v, nullptr) << "id " << id;
    EXPECT_EQ(*v, it->second) << "id " << id;
  }
}
}  // namespace

TEST(IdMap, AgreesWithAPlainMapThroughInsertsAndErases) {
  struct Case {
    const char* name;
    int stride;  // ids are multiples of this
    int count;
  };
  for (const Case& c : {Case{"in sequence", 1, 300}, Case{"every 512th", 512, 300}, Case{"every third", 3, 200},
                        Case{"every 31st", 31, 120}}) {
    SCOPED_TRACE(c.name);
    IdMap<int> m;
    std::map<int, int> ref;
    std::mt19937 rng(11);
    const int maxId = c.stride * c.count;
    for (int round = 0; round < 4000; round++) {
      const int id = c.stride * (1 + static_cast<int>(rng() % static_cast<unsigned>(c.count)));
      if (rng() % 3) {
        *m.Insert(id) = round;
        ref[id] = round;
      } else {
        EXPECT_EQ(m.Erase(id), ref.erase(id) == 1);
      }
      if (round % 400 == 399) ExpectSame(m, ref, maxId);
    }
    // Emptied in the order made, as a crowd's teardown does.
    for (auto& [id, v] : ref) EXPECT_TRUE(m.Erase(id));
    EXPECT_EQ(m.size(), 0u);
    for (int id = 1; id <= maxId; id++) EXPECT_EQ(m.Find(id), nullptr);
  }
}

TEST(IdMap, RefusesIdsOfZeroAndBelowAndKeepsTheValueOfAnIdAlreadyIn) {
  IdMap<int> m;
  EXPECT_EQ(m.Insert(0), nullptr);
  EXPECT_EQ(m.Insert(-5), nullptr);
  EXPECT_EQ(m.Find(0), nullptr);
  EXPECT_FALSE(m.Erase(-5));
  *m.Insert(7) = 70;
  EXPECT_EQ(*m.Insert(7), 70);
  EXPECT_EQ(m.size(), 1u);
  EXPECT_FALSE(m.Erase(8));
  EXPECT_TRUE(m.Erase(7));
  EXPECT_FALSE(m.Erase(7));
}

TEST(IdMap, MovesValuesThatOwnMemoryWhenEntriesShiftBack) {
  // Erasing moves later entries of a run back; their vectors must come along whole.
  IdMap<std::vector<int>> m;
  for (int id = 1; id <= 200; id++) m.Insert(id)->assign(static_cast<size_t>(id % 7 + 1), id);
  for (int id = 2; id <= 200; id += 2) ASSERT_TRUE(m.Erase(id));
  for (int id = 1; id <= 200; id++) {
    const std::vector<int>* v = m.Find(id);
    if (id % 2 == 0) {
      EXPECT_EQ(v, nullptr) << id;
      continue;
    }
    ASSERT_NE(v, nullptr) << id;
    EXPECT_EQ(*v, std::vector<int>(static_cast<size_t>(id % 7 + 1), id));
  }
}
