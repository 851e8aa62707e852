/*
 * Camera, particle and text-mesh helpers that convert between the engine's units and what callers
 * work with. The ray functions scale or read a screen position in pixels and leave the projection
 * to the camera. GetDimensions is the longest: it walks the text once, tracking the widest line
 * and the summed line heights, and then scales both to world units.
 */
#include "core/extensions/MiscExtensionsRender.h"

#include <cmath>

#include "core/strings/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace MiscExtensions {
Frustum GetFrustum(const Camera* camera) { return Frustum(camera); }

Ray NormalizedScreenPointToRay(const Camera* camera, const Vector2& point) {
  // The camera expects pixels, so on an 800 by 600 view the point (0.25, 0.5) becomes (200, 300).
  return camera->ScreenPointToRay(Vector3(point.x * static_cast<float>(camera->pixelWidth()),
                                          point.y * static_cast<float>(camera->pixelHeight()), 0));
}

Ray GetForwardRay(const Camera* camera) {
  return camera->ScreenPointToRay(
      Vector3(static_cast<float>(camera->pixelWidth()) * 0.5f, static_cast<float>(camera->pixelHeight()) * 0.5f, 0));
}

Ray GetMouseRay(const Camera* camera) {
  const Vector3 p = Input::mousePosition();
  return camera->ScreenPointToRay(Vector3(p.x, p.y, 0));
}

Vector2 WorldspaceDimensions(const Camera* camera) {
  // orthographicSize is half the visible height: a size of 5 with aspect 1.6 gives 16 by 10.
  return Vector2(2 * camera->orthographicSize * camera->aspect(), 2 * camera->orthographicSize);
}

Rect GetScreenspaceRect(const Camera* camera, const Vector3& a, const Vector3& b) {
  const Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
  const float height = static_cast<float>(camera->pixelHeight());
  // The corners may come in either order, hence the minimum and absolute differences. Screen y
  // grows upwards while the result counts from the top: on a height of 600, corners at y 100 and
  // 400 give a top of 200 and a height of 300.
  return Rect(std::fmin(sa.x, sb.x), height - std::fmax(sa.y, sb.y), std::fabs(sa.x - sb.x), std::fabs(sa.y - sb.y));
}

void Emit(ParticleSystem* system, const Vector3& position, const Quaternion& rotation) {
  EmitParams params;
  params.position = position;
  params.rotation3D = rotation.eulerAngles();
  system->Emit(params, 1);
}

void EnableEmission(ParticleSystem* system) { system->EnableEmission(); }
void DisableEmission(ParticleSystem* system) { system->DisableEmission(); }

Vector2 GetDimensions(const TextMesh* mesh) {
  int lines = 1;
  float total = 0, lineHeight = 0, lineWidth = 0, width = 0;
  const Font& font = mesh->font();
  const int size = mesh->fontSize() > 0 ? mesh->fontSize() : TextMesh::kDefaultFontSize;
  for (char32_t c : Utf8::Decode(mesh->text())) {
    if (c == U'\n') {
      // Closes the finished line by adding its tallest glyph; an empty line adds nothing here but
      // still counts in lines.
      total += lineHeight;
      lines++;
      lineHeight = 0;
      lineWidth = 0;
      continue;
    }
    CharacterInfo info;
    if (!font.GetCharacterInfo(static_cast<uint32_t>(c), info, size, mesh->fontStyle())) continue;
    lineWidth += info.advance;
    // Updated per glyph, not at the line break, so a last line without a newline is measured too.
    if (lineWidth > width) width = lineWidth;
    if (info.glyphHeight() > lineHeight) lineHeight = info.glyphHeight();
  }
  const float s = mesh->lineSpacing();
  // Below 1 the spacing blends line counts: s = 0.5 with 3 lines gives 2 font line heights. From 1
  // upwards the measured glyph heights are used, and lineHeight adds the last line, which no
  // newline has closed.
  const float height =
      s < 1 ? (1 - s + s * static_cast<float>(lines)) * font.lineHeight(size) : (total + lineHeight) * s * 1.5f;
  return Vector2(width * mesh->characterSize() * 0.1f, height * mesh->characterSize() * 0.1f);
}
}  // namespace MiscExtensions
