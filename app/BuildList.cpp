/*
 * Fills the scene manager from the build list, or with three one-object scenes when that list
 * yields none, and then runs one sweep over the assets.
 */
#include "app/BuildList.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void RegisterBuildList() {
  if (Engine::LoadBuildList("Scenes/BuildList") == 0) {
    // The game still starts: empty stand-ins keep scenes 0 to 2 reachable.
    Debug::LogError("no scenes in the build list under " + Resources::Root() + "; starting with empty scenes");
    const char* names[] = {"Boot", "Menu", "Run"};
    // The loop index is the build index, so "Boot" becomes scene 0.
    for (int i = 0; i < 3; i++)
      SceneManager::RegisterScene(i, names[i], [name = names[i]](Scene& scene) { GameObject::Create(name, &scene); });
  }
  Resources::LoadAll("", Object::StaticType());
}
