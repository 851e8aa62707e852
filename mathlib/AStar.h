#pragma once
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/Comparer.h"
#include "mathlib/PriorityQueue.h"

// A node's own score record for the latest search of its node type.
template <class T>
struct AStarScore {
  float FScore = 0.0f;
  float GScore = 0.0f;
  T* Previous = nullptr;
  int LastSearchIndex = 0;
};

// Implemented by the node type T itself.
template <class T>
class IAStarNode {
 public:
  virtual ~IAStarNode() = default;
  // The nodes reachable in one step, in the order they are to be tried.
  virtual std::vector<T*> GetAStarNeighbours() = 0;
  // The same record on every call; the node owns it.
  virtual AStarScore<T>& GetAStarScore() = 0;
  virtual float GetAStarHeuristic(T* destination) = 0;
  virtual float GetAStarTraversalCost(T* neighbour) = 0;
};

// A* over nodes that keep their own scores. Scores are reset lazily by the search number, so a search
// touches only the nodes it meets. There is no closed set: a node whose cost improves is queued again.
// One search per node type at a time: the search number is shared by the type.
template <class T>
class AStar {
 public:
  // Source first, destination last; empty when either is null or nothing connects them.
  static std::vector<T*> FindPath(T* source, T* destination) {
    if (source == nullptr || destination == nullptr) return {};
    _searchIndex = _searchIndex == std::numeric_limits<int>::max() ? std::numeric_limits<int>::min() : _searchIndex + 1;
    AStarScore<T>& start = Score(source);
    start.GScore = 0.0f;
    start.FScore = source->GetAStarHeuristic(destination);
    start.Previous = nullptr;
    start.LastSearchIndex = _searchIndex;

    PriorityQueue<T*> open(Comparison<T*>([](T* const& a, T* const& b) { return CompareNodes(a, b); }));
    open.Enqueue(source);
    while (open.Count() > 0) {
      T* current = open.Dequeue();
      if (current == destination) return Walk(source, destination);
      float currentG = Score(current).GScore;
      for (T* n : current->GetAStarNeighbours()) {
        AStarScore<T>& score = Score(n);
        if (score.LastSearchIndex != _searchIndex) {
          score.FScore = score.GScore = std::numeric_limits<float>::infinity();
          score.Previous = nullptr;
          score.LastSearchIndex = _searchIndex;
        }
        float cost = current->GetAStarTraversalCost(n);
        // With a negative step a cycle could improve for ever.
        if (cost < 0.0f) throw LibraryError("A* traversal cost is negative.", LibraryError::Kind::Argument);
        float g = currentG + cost;
        if (g < score.GScore) {
          score.FScore = g + n->GetAStarHeuristic(destination);
          score.GScore = g;
          score.Previous = current;
          open.Enqueue(n);
        }
      }
    }
    return {};
  }
  static bool PathExists(T* source, T* destination) {
    if (source == nullptr || destination == nullptr) return false;
    return !FindPath(source, destination).empty();
  }

 private:
  static AStarScore<T>& Score(T* node) { return static_cast<IAStarNode<T>*>(node)->GetAStarScore(); }
  static int CompareNodes(T* a, T* b) { return Ordering::CompareFloats(Score(a).FScore, Score(b).FScore); }
  static std::vector<T*> Walk(T* source, T* destination) {
    std::vector<T*> path;
    for (T* n = destination; n != source; n = Score(n).Previous) path.push_back(n);
    path.push_back(source);
    std::reverse(path.begin(), path.end());
    return path;
  }

  inline static int _searchIndex = 0;
};
