#include "sound/RuntimeSoundPool.h"

#include <algorithm>

#include "core/extensions/MiscExtensions.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundInstance.h"

CO_REGISTER(RuntimeSoundPool, AutoSingletonBehaviour<RuntimeSoundPool>) { t.AddInterface("ISoundPool"); }

void RuntimeSoundPool::Awake() {
  AutoSingletonBehaviour::Awake();
  if (_instance.get() != this) return;
  GameObject::DontDestroyOnLoad(gameObject());
  _sceneChanged = SceneManager::activeSceneChanged().Connect([this](Scene*, Scene*) { StopNonPersistantSounds(); });
  for (int i = 0; i < kInitialInstances; ++i) ExpandPool(EffectSoundInstance::StaticType());
}

void RuntimeSoundPool::OnDestroy() {
  _sceneChanged.Reset();
  // Instances that outlive this hook no longer have a pool to tell.
  for (SoundInstance* sound : _activeInstances) sound->OnPoolGone();
  for (SoundInstance* sound : _inactiveInstances.GetEnumerator<SoundInstance>(true)) sound->OnPoolGone();
  AutoSingletonBehaviour::OnDestroy();
}

SoundInstance* RuntimeSoundPool::ExpandPool(const TypeInfo& type) {
  GameObject* go = GameObject::Create("Sound Instance");
  go->transform()->SetParent(transform());
  go->transform()->SetPosition(Vector3::zero);
  // Added while the object is active so that the component is awake from the start: its
  // destruction hook then tells the pool, even for an instance that was never handed out.
  auto* sound = dynamic_cast<SoundInstance*>(go->AddComponent(type));
  if (!sound) {
    Debug::LogError("sound pool: '" + type.Name() + "' is not a concrete sound instance");
    Object::DestroyImmediate(go);
    return nullptr;
  }
  go->SetActive(false);
  sound->OnAddedToPool(this);
  _inactiveInstances.Add(sound);
  return sound;
}

SoundInstance* RuntimeSoundPool::FetchFromPool(const TypeInfo& type) {
  // The first stored class that fits, and within it the instance idle longest.
  auto first = [&]() -> SoundInstance* {
    for (SoundInstance* s : _inactiveInstances.GetEnumerator<SoundInstance>(true))
      if (s->GetType().IsAssignableTo(type)) return s;
    return nullptr;
  };
  SoundInstance* sound = first();
  if (!sound) {
    if (!ExpandPool(type)) return nullptr;
    sound = first();
  }
  _activeInstances.push_back(sound);
  _inactiveInstances.Remove(sound);
  sound->OnFetchedFromPool(this);
  sound->gameObject()->SetActive(true);
  return sound;
}

void RuntimeSoundPool::ReturnToPool(SoundInstance* sound) {
  if (!sound) return;
  auto it = std::find(_activeInstances.begin(), _activeInstances.end(), sound);
  // Only a handed-out instance comes back, and only once.
  if (it == _activeInstances.end()) return;
  _activeInstances.erase(it);
  sound->OnReturnedToPool();
  _inactiveInstances.Add(sound);
  sound->gameObject()->SetActive(false);
}

void RuntimeSoundPool::StopNonPersistantSounds() {
  std::vector<SoundInstance*> handedOut = _activeInstances;
  for (SoundInstance* sound : handedOut)
    if (!sound->IsPersistant() && !sound->IsPooled()) sound->StopAndDestroy();
}

void RuntimeSoundPool::ClearSound(bool b) {
  _soundEnabled = b;
  gameObject()->SetActive(b);
  for (Transform* child : MiscExtensions::GetChildren(transform())) child->gameObject()->SetActive(false);
  if (!b) return;
  std::vector<SoundInstance*> handedOut = _activeInstances;
  for (SoundInstance* sound : handedOut) {
    if (sound->IsPooled()) continue;
    sound->gameObject()->SetActive(true);
    sound->OnSoundSwitchedOn();
  }
}

void RuntimeSoundPool::Forget(SoundInstance* sound) {
  std::erase(_activeInstances, sound);
  _inactiveInstances.Remove(sound);
}
