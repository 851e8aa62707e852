#pragma once
#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "sound/EffectSoundInstance.h"
#include "sound/filters/SoundBankFilter.h"

// A filter that drives an engine filter component T on each instance using it. Every playing
// instance of the bank rewrites the parameters of all of them, so an edit reaches them all
// within a frame.
template <class T>
class ComponentSoundBankFilter : public SoundBankFilter {
 public:
  void OnAdded(EffectSoundInstance* sound) override {
    Prune();
    GameObject* go = sound->gameObject();
    T* component = go->GetComponent<T>();
    if (!component) component = go->AddComponent<T>();
    _filterComponents.push_back(Ref<T>(component));
    component->SetEnabled(true);
    PushAll();
  }
  void OnRemoved(EffectSoundInstance* sound) override {
    Prune();
    T* component = sound->gameObject()->GetComponent<T>();
    if (!component) return;
    component->SetEnabled(false);
    auto it = std::find_if(_filterComponents.begin(), _filterComponents.end(),
                           [&](const Ref<T>& r) { return r.get() == component; });
    if (it != _filterComponents.end()) _filterComponents.erase(it);
  }
  void Update(float) override {
    Prune();
    PushAll();
  }

  const std::vector<Ref<T>>& FilterComponents() const { return _filterComponents; }

 protected:
  ComponentSoundBankFilter() = default;
  explicit ComponentSoundBankFilter(bool enabled) : SoundBankFilter(enabled) {}
  // Writes this filter's fields into one component, in the kind's order.
  virtual void Push(T& component) const = 0;

 private:
  void Prune() {
    std::erase_if(_filterComponents, [](const Ref<T>& r) { return !r; });
  }
  void PushAll() {
    for (auto& r : _filterComponents) Push(*r);
  }
  std::vector<Ref<T>> _filterComponents;
};
