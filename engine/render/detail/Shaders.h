#pragma once
// Shader bodies (the version line is added per context). They stay within GLES 3.0.
namespace Shaders {
extern const char* const kMainVertex;
extern const char* const kMainFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A program from a vertex and a fragment body on the current context; 0 (logged) on failure.
unsigned Link(const char* vertexBody, const char* fragmentBody);
}  // namespace Shaders
