#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

// A ribbon behind a moving object: points older than `time` seconds fall off; width and colour
// run from the head (0) to the tail (1).
class TrailRenderer : public Renderer {
  CO_OBJECT(TrailRenderer, Renderer)
 public:
  TrailRenderer();

  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  float widthMultiplier = 1;
  float minVertexDistance = 0.1f;
  Gradient colorGradient;
  bool emitting = true;

  int positionCount() const { return static_cast<int>(_points.size()); }
  Vector3 GetPosition(int index) const;
  void Clear() { _points.clear(); }
  // A point of its own at the time of the last step (a trail that fills its own gaps).
  void AddPosition(Vector3 position) { _points.push_back({position, _now}); }
  // Records the object's position at game time `now` and drops expired points.
  void Step(float now);

  void Fields(FieldVisitor& v) override;
  Bounds bounds() const override;
  void CollectDraws(DrawList& out, const Camera& camera) override;

  static void UpdateAll(float now);

 public:
  ~TrailRenderer() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  std::vector<Point> _points;  // oldest first
  float _now = 0;
};
