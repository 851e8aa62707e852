/*
 * Computes gradient noise from a fixed permutation table and scatters points that keep a minimum
 * distance. A noise call remaps its input, splits it into lattice cell and fraction, hashes the
 * cell's corners through the table, and blends the corner gradients with a smooth weight; the
 * Brownian sums stack such calls at doubling frequency. The sampling overloads all end in Sample,
 * which seeds one point and grows outwards from it, using a grid to find close neighbours. Noise
 * depends on its input alone, while sampling draws from the shared Random generator, so its
 * results depend on that generator's state.
 */
#include "mathlib/Noise.h"

#include <cmath>
#include <cstdint>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Noise {
namespace {
// The reference permutation; entry 256 repeats entry 0 so that index 255 + 1 stays inside.
constexpr int _perm[257] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180, 151};

// Adding as unsigned makes overflow and negative cells wrap: 3 and -5 give 254. The mask keeps the
// result in 0 to 255, so callers may index _perm with the result plus 1.
int Hash(int a, int b) { return static_cast<int>((static_cast<uint32_t>(a) + static_cast<uint32_t>(b)) & 0xffu); }
}  // namespace

// Takes 0 to 1 onto -1 to 1; NormalizeOutput is its inverse.
float NormalizeInput(float f) { return (f - 0.5f) * 2.0f; }
float NormalizeOutput(float f) { return (f + 1.0f) * 0.5f; }
// The quintic 6t^5 - 15t^4 + 10t^3. It runs from 0 to 1 with zero first and second derivatives at
// both ends, so neighbouring cells join without visible creases.
float Fade(float t) { return t * t * t * (10.0f + (6.0f * t - 15.0f) * t); }
// The weight comes first, before the two end values.
float Lerp(float t, float a, float b) { return a + (b - a) * t; }
// The dot product of the offset to a corner with that corner's gradient, here just +1 or -1 as
// chosen by the low bit.
float Grad(int hash, float x) { return (hash & 1) == 0 ? x : -x; }
float Grad(int hash, float x, float y) { return ((hash & 1) == 0 ? x : -x) + ((hash & 2) == 0 ? y : -y); }
// The low four hash bits choose a gradient along two of the three axes. For h = 5, u is x and v is
// z, bit 0 negates u and bit 1 is clear, so the result is -x + z. Values 12 to 15 repeat
// directions found among 0 to 11, filling up the 16 cases.
float Grad(int hash, float x, float y, float z) {
  int h = hash & 15;
  float u = h < 8 ? x : y;
  float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

float GetPerlin(float x) {
  float u = NormalizeInput(x);
  float fl = std::floor(u);
  // The mask also wraps negative cells, -1 to 255, so the noise repeats after 256 cells.
  int X = Mathf::ToInt(fl) & 0xff;
  float f = u - fl;
  float g0 = Grad(_perm[X], f), g1 = Grad(_perm[X + 1], f - 1.0f);
  // Mid-cell both terms are at most 0.5 in size, so doubling stretches the result to -1 to 1. For
  // x = 0.75, u is 0.5 in cell 0; entry 151 is odd and gives -0.5, entry 160 is even and gives 0.5
  // - 1 = -0.5, and the result is -1.
  return 2.0f * (g0 + Fade(f) * (g1 - g0));
}

float GetPerlin(float x, float y) {
  float u = NormalizeInput(x), v = NormalizeInput(y);
  float flu = std::floor(u), flv = std::floor(v);
  // Y needs no mask because Hash applies one; X indexes the table directly and does.
  int X = Mathf::ToInt(flu) & 0xff, Y = Mathf::ToInt(flv);
  float fu = u - flu, fv = v - flv;
  // A and B belong to the left and right edge of the cell; adding 1 to either moves to the corner
  // at Y + 1.
  int A = Hash(_perm[X], Y), B = Hash(_perm[X + 1], Y);
  float a = Grad(_perm[A], fu, fv), b = Grad(_perm[B], fu - 1.0f, fv);
  float c = Grad(_perm[A + 1], fu, fv - 1.0f), d = Grad(_perm[B + 1], fu - 1.0f, fv - 1.0f);
  float su = Fade(fu);
  // Blends along x on both edges, then along y. On a lattice point the weights select the one
  // corner whose offset is zero, so the noise is 0 there.
  return Lerp(Fade(fv), Lerp(su, a, b), Lerp(su, c, d));
}
float GetPerlin(Vector2 coord) { return GetPerlin(coord.x, coord.y); }

float GetPerlin(float x, float y, float z) {
  float u = NormalizeInput(x), v = NormalizeInput(y), w = NormalizeInput(z);
  float flu = std::floor(u), flv = std::floor(v), flw = std::floor(w);
  int X = Mathf::ToInt(flu) & 0xff, Y = Mathf::ToInt(flv), Z = Mathf::ToInt(flw);
  float fu = u - flu, fv = v - flv, fw = w - flw;
  // The hash is chained x, then y, then z. AA and AB are the left corners at Y and Y + 1, BA and
  // BB the right ones; adding 1 to any of them moves to Z + 1.
  int A = Hash(_perm[X], Y), AA = Hash(_perm[A], Z), AB = Hash(_perm[A + 1], Z);
  int B = Hash(_perm[X + 1], Y), BA = Hash(_perm[B], Z), BB = Hash(_perm[B + 1], Z);
  float su = Fade(fu), sv = Fade(fv), sw = Fade(fw);
  // x1 and x2 are the edges at the near z face, x3 and x4 those at the far one. The offsets must
  // match the hashed corner, with 1 taken off on each axis where the corner is the far one.
  float x1 = Lerp(su, Grad(_perm[AA], fu, fv, fw), Grad(_perm[BA], fu - 1, fv, fw));
  float x2 = Lerp(su, Grad(_perm[AB], fu, fv - 1, fw), Grad(_perm[BB], fu - 1, fv - 1, fw));
  float x3 = Lerp(su, Grad(_perm[AA + 1], fu, fv, fw - 1), Grad(_perm[BA + 1], fu - 1, fv, fw - 1));
  float x4 = Lerp(su, Grad(_perm[AB + 1], fu, fv - 1, fw - 1), Grad(_perm[BB + 1], fu - 1, fv - 1, fw - 1));
  return Lerp(sw, Lerp(sv, x1, x2), Lerp(sv, x3, x4));
}
float GetPerlin(Vector3 coord) { return GetPerlin(coord.x, coord.y, coord.z); }

// The normalized variants shift the signed noise so that 0 becomes 0.5.
float GetNormalizedPerlin(float x) { return NormalizeOutput(GetPerlin(x)); }
float GetNormalizedPerlin(float x, float y) { return NormalizeOutput(GetPerlin(x, y)); }
float GetNormalizedPerlin(Vector2 coord) { return NormalizeOutput(GetPerlin(coord)); }
float GetNormalizedPerlin(float x, float y, float z) { return NormalizeOutput(GetPerlin(x, y, z)); }
float GetNormalizedPerlin(Vector3 coord) { return NormalizeOutput(GetPerlin(coord)); }

// Each octave has half the weight and twice the frequency of the one before. Weights start at 0.5,
// so three octaves add up to 0.875 and the total stays below 1. An octave count of 0 or less gives
// 0.
float GetFractalBrownianMotion(float x, int octave) {
  float sum = 0.0f, amplitude = 0.5f;
  for (int i = 0; i < octave; ++i) {
    sum += amplitude * GetPerlin(x);
    amplitude *= 0.5f;
    // Doubles the raw input, before GetPerlin remaps it: x = 0.5 reaches lattice coordinates 0, 1
    // and 3 in the first three octaves.
    x *= 2.0f;
  }
  return sum;
}
float GetFractalBrownianMotion(float x, float y, int octave) {
  float sum = 0.0f, amplitude = 0.5f;
  for (int i = 0; i < octave; ++i) {
    sum += amplitude * GetPerlin(x, y);
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
  }
  return sum;
}
float GetFractalBrownianMotion(Vector2 coord, int octave) { return GetFractalBrownianMotion(coord.x, coord.y, octave); }
float GetFractalBrownianMotion(float x, float y, float z, int octave) {
  float sum = 0.0f, amplitude = 0.5f;
  for (int i = 0; i < octave; ++i) {
    sum += amplitude * GetPerlin(x, y, z);
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    z *= 2.0f;
  }
  return sum;
}
float GetFractalBrownianMotion(Vector3 coord, int octave) {
  return GetFractalBrownianMotion(coord.x, coord.y, coord.z, octave);
}

namespace {
// A filled optional switches on the circle test in the sampler; rectangles pass an empty one.
std::optional<float> CircleRejection(float radius) { return radius; }
}  // namespace

std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance) {
  // The grid is a by-product that this overload drops.
  PointGrid grid;
  return SampleUniformPoissonDiscInCircle(center, radius, minimumDistance, DEFAULT_POINTS_PER_POISSON_ITERATION, grid);
}
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      int pointsPerIteration) {
  PointGrid grid;
  return SampleUniformPoissonDiscInCircle(center, radius, minimumDistance, pointsPerIteration, grid);
}
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      PointGrid& pointGrid) {
  return SampleUniformPoissonDiscInCircle(center, radius, minimumDistance, DEFAULT_POINTS_PER_POISSON_ITERATION,
                                          pointGrid);
}
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      int pointsPerIteration, PointGrid& pointGrid) {
  // Samples the square around the circle and rejects what falls outside the radius.
  Vector2 r(radius, radius);
  return UniformPoissonDiskSampler::Sample(center - r, center + r, CircleRejection(radius), minimumDistance,
                                           pointsPerIteration, pointGrid);
}
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance) {
  PointGrid grid;
  return SampleUniformPoissonDiscInRectangle(topLeft, lowerRight, minimumDistance, DEFAULT_POINTS_PER_POISSON_ITERATION,
                                             grid);
}
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         int pointsPerIteration) {
  PointGrid grid;
  return SampleUniformPoissonDiscInRectangle(topLeft, lowerRight, minimumDistance, pointsPerIteration, grid);
}
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         PointGrid& pointGrid) {
  return SampleUniformPoissonDiscInRectangle(topLeft, lowerRight, minimumDistance, DEFAULT_POINTS_PER_POISSON_ITERATION,
                                             pointGrid);
}
// topLeft must hold the smaller x and the smaller y, since the bounds test in AddNextPoint takes
// it as the lower limit on both axes.
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         int pointsPerIteration, PointGrid& pointGrid) {
  return UniformPoissonDiskSampler::Sample(topLeft, lowerRight, std::nullopt, minimumDistance, pointsPerIteration,
                                           pointGrid);
}

namespace UniformPoissonDiskSampler {
namespace {
// Caps the memory taken by the grid, which grows with the square of extent over minimum distance.
constexpr long long kMaxCells = 100'000'000;

// The cell of a point, clamped into the grid (float and double rounding may disagree by one at the far edge).
std::pair<int, int> Cell(Vector2 point, const Settings& s) {
  Vector2 c = Denormalize(point, s.TopLeft, s.CellSize);
  int i = Mathf::Clamp(Mathf::ToInt(c.x), 0, s.GridWidth - 1);
  int j = Mathf::Clamp(Mathf::ToInt(c.y), 0, s.GridHeight - 1);
  return {i, j};
}
}  // namespace

// Keeps a list of active points and tries new ones around a randomly picked member until none is
// left. Points are returned in the order they were accepted, and pointGrid is replaced once
// sampling is complete, so it is untouched if an argument error is thrown.
std::vector<Vector2> Sample(Vector2 topLeft, Vector2 lowerRight, std::optional<float> rejectionDistance,
                            float minimumDistance, int pointsPerIteration, PointGrid& pointGrid) {
  // The negated form rejects NaN as well.
  if (!(minimumDistance > 0.0f))
    throw LibraryError("minimum distance must be positive", LibraryError::Kind::Argument, "minimumDistance");
  Settings s;
  s.TopLeft = topLeft;
  s.LowerRight = lowerRight;
  s.Center = (topLeft + lowerRight) / 2.0f;
  s.Dimensions = lowerRight - topLeft;
  if (rejectionDistance) s.RejectionSqDistance = *rejectionDistance * *rejectionDistance;
  s.MinimumDistance = minimumDistance;
  // With this side the cell's diagonal equals the minimum distance, so two accepted points can't
  // share a cell and one optional per cell is enough.
  s.CellSize = minimumDistance / 1.4142135f;
  // The extra cell covers the remainder: an extent of 10 at distance 1 has cells of about 0.707,
  // 14.14 of them, so the width is 15. The minimum of 1 keeps a flat area valid.
  s.GridWidth = Mathf::Max(1, Mathf::ToInt(s.Dimensions.x / s.CellSize) + 1);
  s.GridHeight = Mathf::Max(1, Mathf::ToInt(s.Dimensions.y / s.CellSize) + 1);
  // Widened before multiplying, as the product of two ints could overflow, and checked before the
  // grid is allocated.
  if (static_cast<long long>(s.GridWidth) * s.GridHeight > kMaxCells)
    throw LibraryError("sampling grid too large", LibraryError::Kind::Argument, "minimumDistance");

  State state;
  state.Grid.assign(static_cast<size_t>(s.GridWidth),
                    std::vector<std::optional<Vector2>>(static_cast<size_t>(s.GridHeight)));
  AddFirstPoint(s, state);
  while (!state.ActivePoints.empty()) {
    int i = Random::Range(0, static_cast<int>(state.ActivePoints.size()));
    // Copied, because AddNextPoint appends to ActivePoints and may move its storage.
    Vector2 c = state.ActivePoints[static_cast<size_t>(i)];
    bool found = false;
    // The call stands left of the || so that all attempts run even after one has succeeded.
    for (int k = 0; k < pointsPerIteration; ++k) found = AddNextPoint(c, s, state) || found;
    // Index i still names the same point, since additions go to the end. A point is retired after
    // a round without success; with pointsPerIteration at 0 this happens at once and just the
    // first point is returned.
    if (!found) state.ActivePoints.erase(state.ActivePoints.begin() + i);
  }
  pointGrid = std::move(state.Grid);
  return state.Points;
}

void AddFirstPoint(Settings& s, State& state) {
  Vector2 p;
  // Redraws until the point is inside the circle, which about 79 percent of a square's area is.
  // Without a rejection distance the first draw stands.
  do {
    float r1 = Random::value();
    float r2 = Random::value();
    p = Vector2(s.TopLeft.x + r1 * s.Dimensions.x, s.TopLeft.y + r2 * s.Dimensions.y);
  } while (s.RejectionSqDistance && (s.Center - p).sqrMagnitude() > *s.RejectionSqDistance);
  auto [i, j] = Cell(p, s);
  state.Grid[static_cast<size_t>(i)][static_cast<size_t>(j)] = p;
  state.ActivePoints.push_back(p);
  state.Points.push_back(p);
}

// Makes one attempt and returns whether it was accepted. The cheap bounds and circle tests come
// before the neighbour search, and a rejected candidate leaves the state unchanged.
bool AddNextPoint(Vector2 point, Settings& s, State& state) {
  Vector2 q = GenerateRandomAround(point, s.MinimumDistance);
  // Must precede Cell, whose clamping would otherwise file an outside point under an edge cell.
  if (!(s.TopLeft.x <= q.x && q.x < s.LowerRight.x && s.TopLeft.y < q.y && q.y < s.LowerRight.y)) return false;
  if (s.RejectionSqDistance && (s.Center - q).sqrMagnitude() > *s.RejectionSqDistance) return false;
  auto [i, j] = Cell(q, s);
  // Two cells each way are enough: a point three cells off has two full cells between, about 1.41
  // times the minimum distance. The limits cut the 5 by 5 block at the grid's edge.
  for (int col = Mathf::Max(0, i - 2); col < Mathf::Min(s.GridWidth, i + 3); ++col)
    for (int row = Mathf::Max(0, j - 2); row < Mathf::Min(s.GridHeight, j + 3); ++row) {
      const auto& cell = state.Grid[static_cast<size_t>(col)][static_cast<size_t>(row)];
      // A neighbour at exactly the minimum distance is allowed.
      if (cell && Vector2::Distance(*cell, q) < s.MinimumDistance) return false;
    }
  // The three stores belong together: the active list drives further growth, Points is the result,
  // and the grid is what later candidates are tested against.
  state.ActivePoints.push_back(q);
  state.Points.push_back(q);
  state.Grid[static_cast<size_t>(i)][static_cast<size_t>(j)] = q;
  return true;
}

// Uniform in radius between d and 2d (not uniform in area).
Vector2 GenerateRandomAround(Vector2 center, float minimumDistance) {
  // Drawn in separate statements so that the order of the random numbers is fixed.
  float r1 = Random::value();
  float r2 = Random::value();
  float radius = minimumDistance + r1 * minimumDistance;
  float angle = r2 * 6.2831855f;
  return {center.x + radius * std::sin(angle), center.y + radius * std::cos(angle)};
}

// Turns a position into whole cell coordinates by cutting off the fraction: an offset of 1 with
// cells of 0.707 is 1.41 and gives 1. Between 0 and -1 it also gives 0, so it acts as a floor just
// for points not below the origin.
Vector2 Denormalize(Vector2 point, Vector2 origin, double cellSize) {
  double x = std::trunc(static_cast<double>(point.x - origin.x) / cellSize);
  double y = std::trunc(static_cast<double>(point.y - origin.y) / cellSize);
  return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace UniformPoissonDiskSampler
}  // namespace Noise
