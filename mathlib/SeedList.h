#pragma once
#include <vector>

// A list of random seeds that grows on demand: reading index i first draws seeds up to i.
class SeedList {
 public:
  explicit SeedList(float seedRange = 1.0f) : _seedRange(seedRange) {}

  float& operator[](int index);
  float GetValue(int index) { return (*this)[index]; }
  int Count() const { return static_cast<int>(_seeds.size()); }
  void SetCount(int count);
  bool IsReadOnly() const { return false; }
  void Randomize();
  void Clear() { _seeds.clear(); }
  void CopyTo(std::vector<float>& array, int arrayIndex) const;

  std::vector<float>::const_iterator begin() const { return _seeds.begin(); }
  std::vector<float>::const_iterator end() const { return _seeds.end(); }

 private:
  void GrowTo(int count);

  std::vector<float> _seeds;
  float _seedRange = 1.0f;
};
