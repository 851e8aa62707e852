#pragma once
#include <functional>

class Component;

// The main camera lookup (first enabled camera tagged "MainCamera"); the render layer provides it.
namespace MainCamera {
void SetProvider(std::function<Component*()> provider);
Component* Find();
}  // namespace MainCamera
