/*
 * Keeps a curve as a list of keyframes and evaluates it with cubic Hermite interpolation between
 * neighbouring keys. SetKeys, AddKey and MoveKey all keep the list sorted by time, without NaN or
 * duplicate times, and Evaluate's binary search and its division by the key distance depend on
 * that.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero in the slope, so one key holds valueStart everywhere.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // NaN times cannot be ordered; such keys are dropped rather than poisoning the sort.
  std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
  // Being stable, the sort keeps keys of equal time in their given order, so unique keeps the
  // first one passed in.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys.erase(
      std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
      keys.end());
  _keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  // Outside the keys the curve holds its end values; it neither extrapolates nor repeats.
  if (time <= _keys.front().time || _keys.size() == 1) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;

  auto it = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // k1 is the first key later than time and k0 the one before it; a time exactly on a key starts
  // the segment to its right.
  const Keyframe& k1 = *it;
  const Keyframe& k0 = *(it - 1);
  // An infinite tangent means a step: hold the left value until the next key.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  float dt = k1.time - k0.time;
  float t = (time - k0.time) / dt;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  float h10 = t3 - 2.0f * t2 + t;
  float h01 = -2.0f * t3 + 3.0f * t2;
  float h11 = t3 - t2;
  // Tangents are value per unit of time, so dt scales them to the segment. For keys (0, 0) and (2,
  // 10) with both tangents 5, time 1 gives 1.25 + 5 - 1.25 = 5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

// Returns the new key's index, or -1 if the time is NaN or already taken; an existing key is never
// replaced.
int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  auto it =
      std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == key.time) return -1;
  it = _keys.insert(it, key);
  return static_cast<int>(it - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length() || std::isnan(key.time)) return -1;
  // Checked before the erase, so a refused move leaves the curve unchanged.
  for (int i = 0; i < length(); ++i)
    if (i != index && _keys[static_cast<size_t>(i)].time == key.time) return -1;
  _keys.erase(_keys.begin() + index);
  // The index can change: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  _keys.erase(_keys.begin() + index);
}
