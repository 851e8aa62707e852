#include "core/scenes/SceneReference.h"

// Loads the scene it names: a reference that always went back to the boot scene would leave
// every scene it names unreachable.
void SceneReference::Load(LoadSceneMode mode) const { SceneManager::LoadScene(_sceneName, mode); }

std::shared_ptr<AsyncOperation> SceneReference::LoadAsync(LoadSceneMode mode) const {
  return SceneManager::LoadSceneAsync(_sceneName, mode);
}

bool SceneReference::SetAsActiveScene() const {
  if (!IsValid()) return false;
  return SceneManager::SetActiveScene(SceneManager::GetSceneByName(_sceneName));
}

bool SceneReference::IsLoaded() const {
  for (int i = 0; i < SceneManager::sceneCount(); i++)
    if (Scene* s = SceneManager::GetSceneAt(i); s && s->name() == _sceneName) return true;
  return false;
}
