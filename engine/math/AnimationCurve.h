#pragma once
#include <cstddef>
#include <vector>

// One key of a curve: value at a time, with the slopes arriving at and leaving the key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A keyframed float curve: cubic Hermite between keys, clamped to the end values outside them.
// Keys are kept sorted by time; no two keys share a time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat curve with keys at both ends.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // S-shaped curve with flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for an empty curve; the single value for a one-key curve.
  float Evaluate(float time) const;

  // Adds a key with flat tangents; returns its index, or -1 when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces the key at `index` (re-sorting); returns the key's new index, or -1 when the index is
  // out of range or another key already holds the new time.
  int MoveKey(int index, const Keyframe& key);
  // Out-of-range indices are ignored.
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(_keys.size()); }
  const Keyframe& operator[](int index) const { return _keys[static_cast<size_t>(index)]; }

 private:
  std::vector<Keyframe> _keys;
};
