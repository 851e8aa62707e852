#pragma once
class Scene;

// A small lit scene for checking the renderer: a camera tagged "MainCamera" looking along +z, a
// shadow-casting sun, a point light, a floor, a few primitives and a line of text.
namespace SampleScene {
void Build(Scene& scene);
}  // namespace SampleScene
