#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/LibraryError.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"

// A reusable pool of copies of a template object under one parent: elements 0 to ElementCount() - 1
// are active, the rest wait inactive for reuse. The pool never shrinks. Elements live in the scene;
// the pool holds handles, so an element destroyed elsewhere reads as null and is left alone.
template <class T>
class ChildPool {
 public:
  ChildPool(Transform* parentTransform, GameObject* elementPrefab, int initialPoolSize = 3)
      : _parentTransform(parentTransform), _elementPrefab(elementPrefab) {
    if (elementPrefab && !GameObjectExtensions::IsPrefabAsset(elementPrefab)) elementPrefab->SetActive(false);
    SetElementCount(initialPoolSize);
    Clear();
  }
  // The prototype's own parent holds the copies; the prototype is always deactivated.
  explicit ChildPool(T* prototype, int initialPoolSize = 3)
      : _parentTransform(prototype ? prototype->transform()->parent() : nullptr),
        _elementPrefab(prototype ? prototype->gameObject() : nullptr) {
    if (prototype) prototype->gameObject()->SetActive(false);
    SetElementCount(initialPoolSize);
    Clear();
  }

  int ElementCount() const { return _activeElementCount; }
  int PoolSize() const { return static_cast<int>(_elementPool.size()); }
  T* operator[](int index) const { return GetElement(index); }
  T* GetElement(int index) const {
    if (index < 0 || index >= PoolSize()) CollectionErrors::ListIndex();
    return _elementPool[static_cast<size_t>(index)].get();
  }

  void Clear() { SetElementCount(0); }
  // A negative count makes no element active.
  void SetElementCount(int numElements) {
    _activeElementCount = std::max(0, numElements);
    while (PoolSize() < _activeElementCount) Grow();
    ApplyActiveCount();
  }

  void BeginAdding() {
    if (_inAddMode)
      throw LibraryError(
          "ChildPool cannot enter add mode - Already in add mode! Ensure you always call EndAdding() after "
          "BeginAdding()");
    _inAddMode = true;
    _activeElementCount = 0;
  }
  T* Add() {
    int n = _activeElementCount++;
    if (n == PoolSize()) Grow();
    T* element = _elementPool[static_cast<size_t>(n)].get();
    if (!_inAddMode) SetActive(element, true);
    return element;
  }
  void EndAdding() {
    if (!_inAddMode)
      throw LibraryError(
          "ChildPool cannot exit add mode - Not in add mode! Ensure you always call BeginAdding() before EndAdding()");
    ApplyActiveCount();
    _inAddMode = false;
  }

  // The last active element, or null.
  T* Peek() const {
    return _activeElementCount > 0 ? _elementPool[static_cast<size_t>(_activeElementCount - 1)].get() : nullptr;
  }
  // Moves the element to the end of the pool and deactivates it. The count drops only for an element
  // that was active, so the active ones stay at the front.
  bool Remove(T* item) {
    auto it = std::find_if(_elementPool.begin(), _elementPool.end(), [&](const Ref<T>& e) { return e.get() == item; });
    if (item == nullptr || it == _elementPool.end()) return false;
    bool wasActive = (it - _elementPool.begin()) < _activeElementCount;
    Ref<T> element = *it;
    _elementPool.erase(it);
    _elementPool.push_back(element);
    SetActive(item, false);
    if (wasActive) --_activeElementCount;
    return true;
  }

  // The active elements in pool order; the count is read at every step.
  class Enumerator {
   public:
    struct Sentinel {};
    explicit Enumerator(const ChildPool* pool) : _pool(pool) {}
    T* operator*() const { return _pool->_elementPool[static_cast<size_t>(_index)].get(); }
    Enumerator& operator++() {
      ++_index;
      return *this;
    }
    bool operator==(Sentinel) const { return _index >= std::min(_pool->_activeElementCount, _pool->PoolSize()); }

   private:
    const ChildPool* _pool;
    int _index = 0;
  };
  Enumerator begin() const { return Enumerator(this); }
  typename Enumerator::Sentinel end() const { return {}; }

 private:
  static void SetActive(T* element, bool active) {
    if (element) element->gameObject()->SetActive(active);
  }
  void ApplyActiveCount() {
    for (int i = 0; i < PoolSize(); ++i) SetActive(_elementPool[static_cast<size_t>(i)].get(), i < _activeElementCount);
  }
  // A copy of the template, placed under the parent at unit scale. A template without a T cannot
  // make elements, which is reported rather than retried for ever.
  void Grow() {
    GameObject* prefab = _elementPrefab.get();
    if (!prefab) throw LibraryError("ChildPool has no template to copy.");
    GameObject* copy = Instantiate(prefab);
    T* element = copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    if (!element) {
      if (copy) Object::DestroyImmediate(copy);
      throw LibraryError("ChildPool template \"" + prefab->name() + "\" has no component of the pooled type.");
    }
    element->transform()->SetParent(_parentTransform.get(), false);
    element->transform()->SetLocalScale(Vector3(1, 1, 1));
    _elementPool.emplace_back(element);
  }

  std::vector<Ref<T>> _elementPool;
  int _activeElementCount = 0;
  Ref<Transform> _parentTransform;
  Ref<GameObject> _elementPrefab;
  bool _inAddMode = false;
};
