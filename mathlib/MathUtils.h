#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "mathlib/FloatRange.h"
#include "mathlib/Line2.h"
#include "mathlib/Line3.h"

// The library's numeric and geometric helpers. Nothing is checked: degenerate input gives IEEE results.
namespace MathUtils {
// Tolerance of the geometric tests.
inline constexpr float ROUNDING_ERROR_TOLERENCE = 0.001f;
inline constexpr float TWO_PI = 6.2831855f;
inline constexpr float PI_OVER_TWO = 1.5707964f;
inline constexpr float PI_OVER_FOUR = 0.7853982f;
inline constexpr float PI_THREE_OVER_FOUR = 2.3561945f;
inline constexpr float SQUARE_ROOT_TWO = 1.4142135f;
inline constexpr float E = 2.7182817f;

// Wrapping. The integer Wrap includes both bounds; the float Wrap excludes the upper one.
int Wrap(int value, int lowerBound, int upperBound);
int WrapIndex(int value, int numElements);
float Wrap(float value, float lowerBound, float upperBound);
float Wrap01(float value);
int Wrap01(int value);

// Rounding to a step size; exact halves go to the even multiple.
float RoundToNearest(float value, float interval);
int RoundToNearest(int value, int interval);
float FloorToNearest(float value, float interval);
int FloorToNearest(int value, int interval);
float CeilToNearest(float value, float interval);
int CeilToNearest(int value, int interval);

// Flat-array indices, row-major with x fastest.
int Get1DArrayIndex(int x, int y, int width);
int Get1DArrayIndex(int x, int y, int z, int width, int height);
Vector2Int Get2DArrayIndex(int index, int width);
int Get2DArrayXIndex(int index, int width);
int Get2DArrayYIndex(int index, int width);
Vector3Int Get3DArrayIndex(int index, int width, int height);
int Get3DArrayIndexX(int index, int width, int height);
int Get3DArrayIndexY(int index, int width, int height);
int Get3DArrayIndexZ(int index, int width, int height);

// Component by component (so q and -q differ).
bool Approximately(Quaternion a, Quaternion b);
bool Approximately(Vector4 a, Vector4 b);
bool Approximately(Vector3 a, Vector3 b);
bool Approximately(Vector2 a, Vector2 b);
bool IsValueNear(float value, float target, float tolerance);

// A fixed step per call, not per second.
float MoveTowards(float from, float to, float speed);
// Frame-rate independent: moves by 1 - e^(-speed * dt) of the remaining distance, dt being the scaled
// frame step (the Unscaled forms: the unscaled step capped at the maximum step).
float Approach(float from, float to, float speed);
Vector2 Approach(Vector2 from, Vector2 to, float speed);
Vector3 Approach(Vector3 from, Vector3 to, float speed);
Color Approach(Color from, Color to, float speed);
Quaternion SlerpApproach(Quaternion from, Quaternion to, float speed);
float ApproachUnscaled(float from, float to, float speed);
Vector2 ApproachUnscaled(Vector2 from, Vector2 to, float speed);
Vector3 ApproachUnscaled(Vector3 from, Vector3 to, float speed);
Color ApproachUnscaled(Color from, Color to, float speed);
Quaternion SlerpApproachUnscaled(Quaternion from, Quaternion to, float speed);

float Map(float value, float inputMin, float inputMax, float outputMin, float outputMax);
float Map(float value, const FloatRange& inputRange, const FloatRange& outputRange);
float MapUnclamped(float value, float inputMin, float inputMax, float outputMin, float outputMax);
float MapUnclamped(float value, const FloatRange& inputRange, const FloatRange& outputRange);
float ExponentialLerp(float min, float max, float t, float exponent);
// Passes through midpointValue at t = 0.5.
float PowerLerp(float a, float b, float t, float midpointValue = 1.0f);
float MidpointLerp(float min, float midpoint, float max, float t);
float NormalizedSin(float t);
float NormalizedCos(float t);

// Clockwise from up.
Vector2 AngleToVector(float angle);
float AngleDistanceSigned(float angleA, float angleB);
float AngleDistance(float angleA, float angleB);
float ReduceLength(float value, float amount);
float IncreaseLength(float value, float amount);
int ManhattanDistance(Vector2Int a, Vector2Int b);
float ManhattanDistance(Vector2 a, Vector2 b);

float GetLogarithmicVolume(float linearVolume);
float GetLinearVolume(float logarthmicVolume);
float LinearToDecibel(float linearVolume);
float DecibelToLinear(float decibelVolume);

// Right triangles (degrees).
float OppositeFromHypotenuseAndAngle(float hypotenuse, float degrees);
float OppositeFromAdjacentAndAngle(float adjacent, float degrees);
float AdjacentFromHypotenuseAndAngle(float hypotenuse, float degrees);
float AdjacentFromOppositeAndAngle(float opposite, float degrees);
float HypotenuseFromOppositeAndAdjacent(float opposite, float adjacent);
float HypotenuseFromOppositeAndAngle(float opposite, float degrees);
float HypotenuseFromAdjacentAndAngle(float adjacent, float degrees);
float AngleFromOppositeAndHypotenuse(float opposite, float hypotenuse);
float AngleFromAdjacentAndHypotenuse(float adjacent, float hypotenuse);
float AngleFromOppositeAndAdjacent(float opposite, float adjacent);

// Hyperbolic and reciprocal functions, each by its exponential or logarithmic formula.
float SinH(float x);
float CosH(float x);
float TanH(float x);
float Sec(float x);
float Cot(float x);
float Cosec(float x);
float SecH(float x);
float CotH(float x);
float CosecH(float x);
float ASinH(float x);
float ACosH(float x);
float ATanH(float x);
float ASec(float x);
float ACot(float x);
float ACosec(float x);
float ASecH(float x);
float ACotH(float x);
float ACosecH(float x);

// Circles, directions and rotations.
Vector3 GetPointOnCircle(Vector3 center, float radius, float angle);
Vector3 GetPointOnCircle(Vector3 center, float radius, Vector3 normal, float angle);
Vector3 GetPointOnUnitCircle(float angle, Vector3 normal);
Vector3 GetEulerDirection(Vector3 eulerAngles);
Vector3 GetEulerDirection(float eulerX, float eulerY, float eulerZ);
Vector3 GetOrbitalPosition(Vector3 focalPoint, float distance, float horizontalAngle, float verticalAngle);
Vector3 ClampVectorToDirection(Vector3 vector, Vector3 clampDirection, float maxAngleDifference);
float VectorMagnitudeInDirection(Vector3 vector, Vector3 direction);
Quaternion LookRotationExtended(Vector3 forward, Vector3 up, Vector3 worldForward, Vector3 worldUp);
// Swing-twist interpolation of the rotation from a to b; the relative rotation, not multiplied by a.
Quaternion Sterp(Quaternion a, Quaternion b, Vector3 twistAxis, float t);

// Catenary through two points; `points` is emptied first.
void CalculateCatenaryPoints(Vector3 start, Vector3 end, float length, int segments, std::vector<Vector3>& points);
std::vector<Vector3> CalculateCatenaryPoints(Vector3 start, Vector3 end, float length, int segments);

// Projections and point tests.
Vector3 ProjectPointOnRay(const Ray& ray, Vector3 point);
Vector3 ProjectPointOnLineSegment(const Line3& line, Vector3 point);
// -1 before the start, 0 on the segment, 1 beyond the end.
int CheckPointRelativeToLineSegment(const Line3& line, Vector3 point);
Vector3 ProjectPointOnPlane(const Plane& plane, Vector3 point);
Vector3 ProjectVectorOnPlane(const Plane& plane, Vector3 vector);
bool IsPointOnRay(Vector3 point, const Ray& ray);
float ShortestDistanceFromPointToRay(Vector3 point, const Ray& ray);
bool IsPointOnLineSegment(const Line3& line, Vector3 point);

// Vector angles; results in radians.
float DotProductSigned(Vector3 vectorA, Vector3 vectorB, Vector3 normal);
float VectorAngleSigned(Vector3 vectorA, Vector3 vectorB, Vector3 normal);
float VectorPlaneAngle(Vector3 vector, const Plane& plane);
float DotProductAngle(Vector3 vectorA, Vector3 vectorB);

// Intersections. Out values are reset first and keep the reset value on a false result.
bool CheckPlanePlaneIntersection(const Plane& planeA, const Plane& planeB, Ray& intersectingRay);
bool CheckRayPlaneIntersection(const Ray& ray, const Plane& plane, Vector3& intersectionPoint);
bool CheckRayRayIntersection(const Ray& rayA, const Ray& rayB, Vector3& intersectionPoint);
bool CheckClosestPointsOnTwoRays(const Ray& rayA, const Ray& rayB, Vector3& closestPointOnRayA,
                                 Vector3& closestPointOnRayB);
bool LineSegementsIntersect(const Line2& lineA, const Line2& lineB, Vector2& intersectionPoint,
                            bool considerCollinearOverlapAsIntersection = false);
bool LineSegementsIntersect(const Line2& lineA, const Line2& lineB,
                            bool considerCollinearOverlapAsIntersection = false);
}  // namespace MathUtils
