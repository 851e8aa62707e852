/*
 * Keeps one replaceable callback that looks up the main camera; Find returns null until
 * SetProvider stores one.
 */
#include "engine/scene/MainCamera.h"

namespace {
std::function<Component*()>& Provider() {
  static std::function<Component*()> p;
  return p;
}
}  // namespace

namespace MainCamera {
void SetProvider(std::function<Component*()> provider) { Provider() = std::move(provider); }
Component* Find() { return Provider() ? Provider()() : nullptr; }
}  // namespace MainCamera
