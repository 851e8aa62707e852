#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "mathlib/Frustum.h"

class Camera;
class ParticleSystem;
class TextMesh;

// Cameras, rays and screen rectangles; particle emission; measured text-mesh size.
namespace MiscExtensions {
Frustum GetFrustum(const Camera* camera);
// `point` in 0..1 on both axes.
Ray NormalizedScreenPointToRay(const Camera* camera, const Vector2& point);
// Through the centre pixel.
Ray GetForwardRay(const Camera* camera);
// Through the pointer.
Ray GetMouseRay(const Camera* camera);
// Visible width and height in world units of an orthographic camera.
Vector2 WorldspaceDimensions(const Camera* camera);
// The screen rectangle spanned by two world corners, origin at the top left of the screen.
Rect GetScreenspaceRect(const Camera* camera, const Vector3& a, const Vector3& b);

// One particle at `position` turned by `rotation`; everything else from the system.
void Emit(ParticleSystem* system, const Vector3& position, const Quaternion& rotation);
void EnableEmission(ParticleSystem* system);
void DisableEmission(ParticleSystem* system);

// Width and height of the mesh's text in world units (glyphs the font lacks are skipped).
Vector2 GetDimensions(const TextMesh* mesh);
}  // namespace MiscExtensions
