#pragma once
#include <cstdint>
#include <string>

class TypeInfo;
class FieldVisitor;

// Liveness record shared by an object and every handle to it. It outlives the object while
// handles remain, so a handle can tell that its object is gone.
// `alive` turns false when destruction begins; `object` is cleared only when the object is freed,
// which is when a handle with no holders may go.
struct ObjectHandle {
  class Object* object = nullptr;
  uint32_t refs = 0;
  bool alive = false;
};

// Base of everything the engine owns: scene objects, components, data assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const;
  // Serialised fields; each type lists its own after calling its base.
  virtual void Fields(FieldVisitor&) {}

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int GetInstanceID() const { return _instanceId; }

  // False once destruction has begun (Destroy marks it at once; the object goes at frame end).
  bool IsAlive() const { return !_destroyed; }
  bool IsDestroyRequested() const { return _destroyRequested; }

  ObjectHandle* Handle();

  // Deferred destruction at the end of the frame (after `delay` scaled seconds when given).
  static void Destroy(Object* obj, float delay = 0.0f);
  // Destroys now; for tests and tools.
  static void DestroyImmediate(Object* obj);

 protected:
  // Called by DestroyImmediate and at the frame end; subclasses release what they own.
  virtual void OnDestroyRequested() {}
  virtual void DestroyNow();
  void MarkDestroyed();
  friend class DestroyQueue;

 private:
  std::string _name;
  int _instanceId;
  bool _destroyed = false;
  bool _destroyRequested = false;
  bool _queued = false;  // has an entry in the destroy queue: only then is the queue searched
  ObjectHandle* _handle = nullptr;
};

// Objects waiting for the end of the frame to be destroyed.
class DestroyQueue {
 public:
  static void Add(Object* obj, float delay);
  static void Remove(Object* obj);
  // Destroys what is due; `scaledTime` is the game clock now.
  static void Flush(double scaledTime);
  static size_t Pending();
  static void Clear();
};
