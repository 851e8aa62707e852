#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

// A scene object with a number; the object is held by handle and reads as absent once destroyed.
template <class N>
class GameObjectNumberPair {
 public:
  GameObjectNumberPair() = default;
  GameObjectNumberPair(GameObject* gameObject, N number) : _gameObject(gameObject), _number(number) {}

  GameObject* GetGameObject() const { return _gameObject.get(); }
  void SetGameObject(GameObject* gameObject) { _gameObject = Ref<GameObject>(gameObject); }
  N Number() const { return _number; }
  void SetNumber(N number) { _number = number; }

 private:
  Ref<GameObject> _gameObject;
  N _number{};
};
using GameObjectFloatPair = GameObjectNumberPair<float>;
using GameObjectIntPair = GameObjectNumberPair<int>;
