#pragma once
#include <memory>

#include "engine/base/Debug.h"

// The owning handle of a shared asset (material, mesh, texture) met as a plain pointer in a
// field list; nullptr (logged) for one that nothing shares.
template <class T>
std::shared_ptr<T> SharedAsset(T* asset) {
  if (!asset) return nullptr;
  std::shared_ptr<T> p = asset->weak_from_this().lock();
  if (!p) Debug::LogError("render: '" + asset->name() + "' is not a shared asset; reference dropped");
  return p;
}
