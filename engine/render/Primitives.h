#pragma once
#include <memory>
#include <string>

class GameObject;
class Material;
class Mesh;
class Scene;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Built-in meshes (shared, made once) and objects that draw them. Sizes: cube 1, sphere
// diameter 1, capsule and cylinder 2 tall and 1 wide along y, quad 1x1 facing -z, plane 10x10
// facing +y.
namespace Primitives {
std::shared_ptr<Mesh> GetMesh(PrimitiveType type);
std::shared_ptr<Mesh> BuildSphere(int slices, int stacks, float radius);
std::shared_ptr<Mesh> BuildCapsule(int slices, int stacks, float radius, float height);
std::shared_ptr<Mesh> BuildCylinder(int slices, float radius, float height);
std::shared_ptr<Mesh> BuildBox(float sx, float sy, float sz);
// The shared white lit material new primitives start with.
std::shared_ptr<Material> DefaultMaterial();
// An object with a MeshFilter and a MeshRenderer (no collider; physics adds those).
GameObject* Create(PrimitiveType type, Scene* scene = nullptr);
}  // namespace Primitives
