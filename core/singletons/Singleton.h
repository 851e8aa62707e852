#pragma once
#include <memory>

// One instance of a plain (non-engine) class, made on first use and kept for the process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  static bool HasInstance() { return _instance != nullptr; }

 protected:
  Singleton() = default;
  static inline std::unique_ptr<T> _instance;
};
