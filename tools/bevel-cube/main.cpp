// Writes the mesh of a box with rounded edges as JSON (vertices, normals, triangles), for props that
// are stretched but should keep the same soft edges: bevel-cube --bevel 0.25 --subdivisions 3
// --scale 4 1 1 --out desk.json. A bevel of 0 writes the plain 24-vertex box.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "presentation/BevelCube.h"

namespace {

// Returns 2, the exit status for a bad command line; a file that can't be written gives 1.
int Usage() {
  std::fprintf(stderr, "usage: bevel-cube [--bevel B] [--subdivisions N] [--scale X Y Z] --out FILE\n");
  return 2;
}

bool ParseFloat(const char* text, float& out) {
  char* end = nullptr;
  const float value = std::strtof(text, &end);
  // No number at all leaves end at text, trailing characters as in "3x" leave *end non-zero, and
  // NaN is the one value not equal to itself. Infinity fails the range test, so out changes only
  // for a finite number within a million of zero.
  if (end == text || *end != '\0' || !(value == value) || value > 1e6f || value < -1e6f) return false;
  out = value;
  return true;
}

void WriteVectors(std::FILE* f, const char* name, const std::vector<Vector3>& vs) {
  std::fprintf(f, "    \"%s\": [", name);
  for (size_t i = 0; i < vs.size(); ++i)
    std::fprintf(f, "%s[%.6g, %.6g, %.6g]", i ? ", " : "", vs[i].x, vs[i].y, vs[i].z);
  // This comma is unconditional, so another member must follow in the object; main ends with the
  // triangles, which are written without one.
  std::fprintf(f, "],\n");
}

}  // namespace

int main(int argc, char** argv) {
  float bevel = 0.25f, subdivisions = 3.0f;
  Vector3 scale(1.0f, 1.0f, 1.0f);
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option with too few values after it fails its count test and falls to the last branch,
    // which prints the usage.
    if (arg == "--bevel" && i + 1 < argc) {
      if (!ParseFloat(argv[++i], bevel)) return Usage();
    } else if (arg == "--subdivisions" && i + 1 < argc) {
      if (!ParseFloat(argv[++i], subdivisions)) return Usage();
    } else if (arg == "--scale" && i + 3 < argc) {
      if (!ParseFloat(argv[i + 1], scale.x) || !ParseFloat(argv[i + 2], scale.y) || !ParseFloat(argv[i + 3], scale.z))
        return Usage();
      if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
        std::fprintf(stderr, "bevel-cube: the scale must be positive\n");
        return 2;
      }
      // The loop's own ++i steps over the option name: with --scale at 1 and its values at 2 to 4,
      // i becomes 4 here and then 5.
      i += 3;
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (out.empty()) return Usage();
  // As if typed into the component.
  int whole = static_cast<int>(subdivisions < 0.0f ? 0.0f : subdivisions > 100.0f ? 100.0f : subdivisions);
  // By now whole lies between 0 and 100 with its fraction dropped: 3.7 gives 3 and -2 gives 0.
  BevelCube::ValidateValues(bevel, whole);
  const auto mesh =
      bevel != 0.0f ? BevelCube::GenerateBeveledCubeMesh(bevel, whole, scale) : BevelCube::GenerateCubeMesh();
  // Opening for writing empties an existing file, so it waits until the arguments are accepted and
  // the mesh is built.
  std::FILE* f = std::fopen(out.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "bevel-cube: cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(f, "{\n");
  WriteVectors(f, "vertices", mesh->vertices());
  WriteVectors(f, "normals", mesh->normals());
  const std::vector<int> triangles = mesh->triangles();
  std::fprintf(f, "    \"triangles\": [");
  for (size_t i = 0; i < triangles.size(); ++i) std::fprintf(f, "%s%d", i ? ", " : "", triangles[i]);
  std::fprintf(f, "]\n}\n");
  // Closing flushes text still in the buffer, so a late write error can first show here.
  const bool ok = std::fclose(f) == 0;
  if (!ok) std::fprintf(stderr, "bevel-cube: cannot write %s\n", out.c_str());
  else
    std::printf("bevel-cube: %d vertices, %zu triangles -> %s\n", mesh->vertexCount(), triangles.size() / 3,
                out.c_str());
  return ok ? 0 : 1;
}
