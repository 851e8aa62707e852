#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/CollectionExtensions.h"
#include "mathlib/ShuffleBag.h"

struct Box3;

// Random choice and random values, all from the shared generator, in the order stated per operation.
namespace RandomUtils {
template <class T>
const T& Choose(const std::vector<T>& choices) {
  int index = Random::Range(0, static_cast<int>(choices.size()));
  if (index < 0 || static_cast<size_t>(index) >= choices.size()) CollectionErrors::ListIndex();
  return choices[static_cast<size_t>(index)];
}
template <class T>
const T& ChooseOne(const std::vector<T>& choices) {
  int index = Random::Range(0, static_cast<int>(choices.size()));
  if (index < 0 || static_cast<size_t>(index) >= choices.size()) CollectionErrors::ArrayIndex();
  return choices[static_cast<size_t>(index)];
}

// Negative weights are written back as 0 into the caller's list.
template <class T>
const T& Choose(const std::vector<T>& choices, std::vector<float>& weights) {
  size_t n = choices.size();
  float sum = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    if (i >= weights.size()) CollectionErrors::ListIndex();
    weights[i] = Mathf::Max(0.0f, weights[i]);
    sum += weights[i];
  }
  if (sum == 0.0f) throw LibraryError("Error choosing value: All probability weights are zero.");
  float r = sum * Random::value();
  float total = 0.0f;
  size_t lastNonZero = 0;
  for (size_t i = 0; i < n; ++i) {
    if (weights[i] == 0.0f) continue;
    lastNonZero = i;
    if (r < total + weights[i]) return choices[i];
    total += weights[i];
  }
  // Only a draw of exactly 1 walks off the end.
  return choices[lastNonZero];
}

// numChoices elements from one shuffle bag: no repeats until every choice has come once.
template <class T>
std::vector<T> Choose(int numChoices, const std::vector<T>& choices) {
  ShuffleBag<T> bag(choices);
  std::vector<T> result;
  for (int i = 0; i < numChoices; ++i) result.push_back(bag.GetNext());
  return result;
}

// Elements from distinct positions.
template <class T>
std::vector<T> ChooseSet(int numberOfChoices, const std::vector<T>& choices) {
  std::vector<T> pool = choices;
  std::vector<T> result;
  for (int i = 0; i < numberOfChoices; ++i) {
    int index = Random::Range(0, static_cast<int>(pool.size()));
    if (index < 0 || static_cast<size_t>(index) >= pool.size()) CollectionErrors::ListIndex();
    result.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  return result;
}

// Draws until the element is not excluded. When every choice is excluded no draw could end the
// loop, so that is an error instead.
template <class T>
const T& ChooseExluding(const std::vector<T>& choices, const std::vector<T>& excludedChoices) {
  if (choices.empty()) CollectionErrors::ListIndex();
  bool possible = false;
  for (const T& c : choices)
    if (!CollectionExtensions::Contains(excludedChoices, c)) {
      possible = true;
      break;
    }
  if (!possible) throw LibraryError("every choice is excluded", LibraryError::Kind::InvalidOperation);
  while (true) {
    const T& choice = Choose(choices);
    if (!CollectionExtensions::Contains(excludedChoices, choice)) return choice;
  }
}

bool CoinToss();
int DiceRoll();
bool Chance(float probability);
Vector2 GetRandomVector2();
Vector3 GetRandomVector3();
Vector4 GetRandomVector4();
Quaternion GetRandomYRotation();
Vector3 OnUnitCircleOnPlane(Vector3 normal);
// The radius is uniform, not the area.
Vector3 InsideUnitCircleOnPlane(Vector3 normal);
Vector3 OnCircle(Vector3 center, float radius, Vector3 normal);
Vector3 InsideCircle(Vector3 center, float radius, Vector3 normal);
Vector3 OnUnitSphereCap(Vector3 coneDirection, float coneAngle);
Vector3 InsideBounds(const Bounds& bounds);
Vector3 InsideBox(const Box3& box);
// No text when no alphabet is allowed.
std::optional<std::string> GetRandomCharacters(int numChars, bool allowNumbers, bool allowLowercaseLetters,
                                               bool allowUppercaseLetters);
float GetGassianValue(float mean = 0.0f, float standardDeviation = 1.0f);
// Gaussian values until one lies in [min, max]; a range no value can reach is an error.
float GetGaussianRange(float min, float max, float mean = 0.0f, float standardDeviation = 1.0f);
void RandomizeSeed();
// The state a seed gives, without touching the generator.
Random::State GetNewRandomStateFromSeed(int seed);

// Standard normal samples by the ziggurat method (128 layers, single precision).
namespace GaussianSampler {
float NextSample();
float NextSample(float mu, float sigma);
// The largest magnitude a sample can have with the shared generator's 23-bit draws.
float MaxSampleMagnitude();
}  // namespace GaussianSampler
}  // namespace RandomUtils
