#include "app/BuildList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void RegisterBuildList() {
  SceneManager::RegisterScene(0, "Boot", [](Scene& scene) { GameObject::Create("Boot", &scene); });
  SceneManager::RegisterScene(1, "Menu", [](Scene& scene) { GameObject::Create("Menu", &scene); });
  SceneManager::RegisterScene(2, "Run", [](Scene& scene) { GameObject::Create("Run", &scene); });
}
