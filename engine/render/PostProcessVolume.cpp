/*
 * Keeps the list of enabled post-processing volumes and mixes their profiles into the settings for
 * one camera position. Evaluate filters the list, sorts it by priority and blends in each volume
 * that contains the eye.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(PostProcessVolume, Behaviour) {}

void PostProcessVolume::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("isGlobal", isGlobal);
  v.Field("weight", weight);
  v.Field("priority", priority);
  v.Field("size", size);
  v.Field("profile", profile);
}

namespace {
std::vector<PostProcessVolume*>& Registry() {
  static std::vector<PostProcessVolume*> r;
  return r;
}
}  // namespace

const std::vector<PostProcessVolume*>& PostProcessVolume::All() { return Registry(); }
// Leaves the list on destruction too, so no later Evaluate follows a dead pointer.
PostProcessVolume::~PostProcessVolume() { OnDisable(); }

void PostProcessVolume::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void PostProcessVolume::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Tests in the object's local space, edges included: a size.x of 4 accepts local x from -2 to 2.
bool PostProcessVolume::Contains(Vector3 point) const {
  if (isGlobal) return true;
  const Vector3 local = transform()->InverseTransformPoint(point);
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f &&
         std::fabs(local.z) <= size.z * 0.5f;
}

PostProcessSettings PostProcessVolume::Evaluate(Vector3 eye) {
  PostProcessSettings s;
  // A frame has a handful of volumes; a small fixed buffer keeps the sort off the heap.
  constexpr size_t kMax = 32;
  PostProcessVolume* order[kMax];
  size_t n = 0;
  // Volumes without a profile or weight take no place; past 32 usable ones, the rest are left out.
  for (PostProcessVolume* v : Registry())
    if (n < kMax && v->profile && v->weight > 0.0f) order[n++] = v;
  std::stable_sort(order, order + n,
                   [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
  // Each blend acts on the result so far, so the highest priority has the last word.
  for (size_t i = 0; i < n; i++)
    if (order[i]->Contains(eye)) s.Blend(*order[i]->profile, order[i]->weight);
  return s;
}

void PostProcessVolume::SwitchOffMotionBlur() {
  for (PostProcessVolume* v : Registry())
    if (v->profile && v->profile->hasMotionBlur) v->profile->motionBlurEnabled = false;
}
