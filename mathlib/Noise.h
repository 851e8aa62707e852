/*
 * Declares noise functions that map a coordinate to a repeatable value, and samplers that fill a
 * circle or rectangle with random, spaced-out points. The shorter sampling overloads supply a
 * default attempt count or a throwaway grid and forward to the longest one. That one calls the
 * nested sampler, which carries its fixed parameters in one struct and its growing result in
 * another.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Improved Perlin noise (unseeded, the reference permutation), its Brownian sums, and Poisson-disc
// sampling of 2D points. Inputs are remapped by (x - 0.5) * 2, so the lattice has cells of width 0.5.
namespace Noise {
// Candidates tried around an active point in one round. More attempts fill gaps better but cost
// time.
inline constexpr int DEFAULT_POINTS_PER_POISSON_ITERATION = 30;

// A grid of optional points, first index the column along x.
using PointGrid = std::vector<std::vector<std::optional<Vector2>>>;

// Signed noise, 0 on lattice points; the Vector overloads just unpack their components.
float GetPerlin(float x);
float GetPerlin(float x, float y);
float GetPerlin(Vector2 coord);
float GetPerlin(float x, float y, float z);
float GetPerlin(Vector3 coord);
float GetNormalizedPerlin(float x);
float GetNormalizedPerlin(float x, float y);
float GetNormalizedPerlin(Vector2 coord);
float GetNormalizedPerlin(float x, float y, float z);
float GetNormalizedPerlin(Vector3 coord);
// octave is the number of layers summed, so the cost grows in step with it.
float GetFractalBrownianMotion(float x, int octave);
float GetFractalBrownianMotion(float x, float y, int octave);
float GetFractalBrownianMotion(Vector2 coord, int octave);
float GetFractalBrownianMotion(float x, float y, float z, int octave);
float GetFractalBrownianMotion(Vector3 coord, int octave);

std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance);
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      int pointsPerIteration);
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      PointGrid& pointGrid);
// On return pointGrid holds the accepted points by cell, with empty optionals elsewhere, ready for
// neighbour lookups; its former contents are lost.
std::vector<Vector2> SampleUniformPoissonDiscInCircle(Vector2 center, float radius, float minimumDistance,
                                                      int pointsPerIteration, PointGrid& pointGrid);
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance);
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         int pointsPerIteration);
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         PointGrid& pointGrid);
std::vector<Vector2> SampleUniformPoissonDiscInRectangle(Vector2 topLeft, Vector2 lowerRight, float minimumDistance,
                                                         int pointsPerIteration, PointGrid& pointGrid);

// The building blocks of the noise functions. Grad expects offsets from a cell corner and Fade a
// fraction from 0 to 1.
float NormalizeInput(float f);
float NormalizeOutput(float f);
float Fade(float t);
float Lerp(float t, float a, float b);
float Grad(int hash, float x);
float Grad(int hash, float x, float y);
float Grad(int hash, float x, float y, float z);

// Bridson's background-grid sampler. A minimum distance of 0 or less (every candidate would be
// accepted, for ever) and a grid too large to allocate are argument errors.
namespace UniformPoissonDiskSampler {
// Filled in by Sample before the first point is placed; the helpers read it and depend on CellSize
// matching MinimumDistance.
struct Settings {
  Vector2 TopLeft, LowerRight, Center, Dimensions;
  // Squared, to compare without a root, and measured from Center. Empty means that the rectangle
  // alone limits the points.
  std::optional<float> RejectionSqDistance;
  float MinimumDistance = 0;
  float CellSize = 0;
  int GridWidth = 0, GridHeight = 0;
};
// Points holds all accepted points, ActivePoints those that may still gain neighbours, and Grid
// the same points as Points by cell.
struct State {
  PointGrid Grid;
  std::vector<Vector2> ActivePoints;
  std::vector<Vector2> Points;
};

std::vector<Vector2> Sample(Vector2 topLeft, Vector2 lowerRight, std::optional<float> rejectionDistance,
                            float minimumDistance, int pointsPerIteration, PointGrid& pointGrid);
// Has to run before the main loop, which would otherwise find no active point and end at once. The
// grid must already have its size.
void AddFirstPoint(Settings& settings, State& state);
bool AddNextPoint(Vector2 point, Settings& settings, State& state);
Vector2 GenerateRandomAround(Vector2 center, float minimumDistance);
// The result holds whole cell numbers as floats and isn't limited to the grid.
Vector2 Denormalize(Vector2 point, Vector2 origin, double cellSize);
}  // namespace UniformPoissonDiskSampler
}  // namespace Noise
