#include "engine/base/Object.h"

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::~Object() {
  if (_handle) {
    _handle->object = nullptr;
    _handle->alive = false;
    if (_handle->refs == 0) delete _handle;
    _handle = nullptr;
  }
}

const TypeInfo& Object::StaticType() {
  static TypeInfo* info = new TypeInfo("Object", nullptr);
  return *info;
}
const TypeInfo& Object::GetType() const { return StaticType(); }

ObjectHandle* Object::Handle() {
  if (!_handle) {
    _handle = new ObjectHandle();
    _handle->object = this;
    _handle->alive = !_destroyed;
  }
  return _handle;
}

void Object::MarkDestroyed() {
  _destroyed = true;
  _destroyRequested = true;
  if (_handle) _handle->alive = false;
}

void Object::DestroyNow() { MarkDestroyed(); }

void Object::Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  if (delay <= 0.0f) {
    if (obj->_destroyRequested) return;
    obj->_destroyRequested = true;
    obj->OnDestroyRequested();
  }
  DestroyQueue::Add(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  DestroyQueue::Remove(obj);
  obj->DestroyNow();
}

namespace {
struct PendingDestroy {
  Ref<Object> obj;
  float delay;
  double due = -1.0;  // set at the first flush after the request
};
std::vector<PendingDestroy>& Queue() {
  static std::vector<PendingDestroy> q;
  return q;
}
}  // namespace

void DestroyQueue::Add(Object* obj, float delay) {
  obj->_queued = true;
  Queue().push_back({Ref<Object>(obj), delay});
}

void DestroyQueue::Remove(Object* obj) {
  // Tearing down a crowd destroys thousands of objects while the queue holds others.
  if (!obj->_queued) return;
  obj->_queued = false;
  auto& q = Queue();
  q.erase(std::remove_if(q.begin(), q.end(), [&](const PendingDestroy& p) { return p.obj.get() == obj; }), q.end());
}

void DestroyQueue::Flush(double scaledTime) {
  auto& q = Queue();
  if (q.empty()) return;
  // Destroying may queue more (children, components); take the due ones first. The queue keeps
  // its room, and so does the due list through a spare: a crowd's teardown queues thousands, and
  // growing a list again while the heap is full of freshly freed memory is slow.
  static std::vector<Ref<Object>> spare;
  std::vector<Ref<Object>> due;
  due.swap(spare);
  size_t kept = 0;
  for (auto& p : q) {
    if (!p.obj) continue;
    if (p.delay > 0.0f) {
      if (p.due < 0.0) p.due = scaledTime + p.delay;
      if (scaledTime < p.due) {
        if (&q[kept] != &p) q[kept] = std::move(p);
        kept++;
        continue;
      }
    }
    due.push_back(std::move(p.obj));
  }
  q.resize(kept);
  for (auto& r : due)
    if (Object* o = r.get()) o->_queued = false;
  for (auto& p : q) p.obj->_queued = true;  // still waiting (an object may be queued twice)
  for (auto& r : due) {
    if (Object* o = r.get()) {
      if (!o->IsDestroyRequested()) {
        o->_destroyRequested = true;
        o->OnDestroyRequested();
      }
      o->DestroyNow();
    }
  }
  due.clear();
  if (due.capacity() > spare.capacity()) spare.swap(due);
}

size_t DestroyQueue::Pending() { return Queue().size(); }
void DestroyQueue::Clear() {
  for (auto& p : Queue())
    if (Object* o = p.obj.get()) o->_queued = false;
  Queue().clear();
}
