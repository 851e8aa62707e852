/*
 * Fills a list with random seeds as indices are asked for; existing seeds stay put until shrunk
 * away, cleared or randomized.
 */
#include "mathlib/SeedList.h"

#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"
#include "mathlib/CollectionErrors.h"

void SeedList::GrowTo(int count) {
  while (static_cast<int>(_seeds.size()) < count) _seeds.push_back(Random::value() * _seedRange);
}
float& SeedList::operator[](int index) {
  if (index < 0) CollectionErrors::ListIndex();
  // Reading index 3 of an empty list draws four seeds. Growth may reallocate, so earlier
  // references can dangle.
  GrowTo(index + 1);
  return _seeds[static_cast<size_t>(index)];
}
void SeedList::SetCount(int count) {
  if (count < 0) CollectionErrors::ArgumentOutOfRange("count");
  if (count < Count()) {
    // Dropped seeds are gone; growing again draws new ones.
    _seeds.resize(static_cast<size_t>(count));
  } else {
    GrowTo(count);
  }
}
void SeedList::Randomize() {
  for (float& seed : _seeds) seed = Random::value() * _seedRange;
}
void SeedList::CopyTo(std::vector<float>& array, int arrayIndex) const {
  CollectionErrors::CheckedCopy(_seeds, array, arrayIndex);
}
