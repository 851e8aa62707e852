#pragma once
#include <vector>

#include "engine/math/Vector3.h"

// A path answer: the waypoints from the start to the goal, or an error when none connects them.
struct PathResult {
  bool error = true;
  std::vector<Vector3> vectorPath;
};

// One character's path requester on the building's path grid. A request is answered on a later
// frame (the owner's next Process), one at a time; the answer's storage is kept between requests.
class PathSeeker {
 public:
  bool IsDone() const { return !_pending; }
  void StartPath(Vector3 from, Vector3 to);
  // Answers the request made before; true when Result holds a new answer.
  bool Process();
  const PathResult& Result() const { return _result; }
  void Cancel() { _pending = false; }
  // Searches run so far, for the benchmark's count.
  static long Searches() { return _searches; }
  // While on, the searches' time adds up (the benchmark's path share).
  static void MeasureCost(bool on) { _measure = on; }
  static double SearchSeconds() { return _searchSeconds; }
  static void ResetCost() {
    _searches = 0;
    _searchSeconds = 0.0;
  }

 private:
  bool _pending = false;
  Vector3 _from, _to;
  PathResult _result;
  bool Search();
  static inline long _searches = 0;
  static inline bool _measure = false;
  static inline double _searchSeconds = 0.0;
};
