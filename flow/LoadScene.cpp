/*
 * Keeps one loader alive across scenes and runs background loads behind its loading screen. Awake
 * settles which copy is the living one, Start has that one load build index 1, and the coroutine
 * refreshes bar and text each frame until the load is done.
 */
#include "flow/LoadScene.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

CO_REGISTER(LoadScene, Behaviour) {}
CO_RESET_STATICS(LoadScene) { _instance = nullptr; }

void LoadScene::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("slider", slider);
  v.Field("text", text);
  v.Field("overlay", overlay);
}

void LoadScene::Awake() {
  if (LoadScene* living = _instance.get(); living && living != this) {
    // One loader for the program: a second one would stay alive beside the first with its own
    // loading screen.
    _duplicate = true;
    return;
  }
  _instance = Ref<LoadScene>(this);
  // The loader must outlive the scene change it starts, or its coroutine could not reach the end
  // and hide the screen.
  GameObject::DontDestroyOnLoad(gameObject());
}

void LoadScene::Start() {
  if (_duplicate) {
    // The load runs on the living loader because this copy is destroyed next, and a coroutine
    // started here would go with it.
    if (LoadScene* living = _instance.get()) living->LoadSceneNew(1);
    Object::Destroy(gameObject());
    return;
  }
  LoadSceneNew(1);
}

GameObject* LoadScene::LoadingScreen() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

void LoadScene::LoadSceneNew(int index) { StartCoroutine(LoadAsynScene(index)); }

Routine LoadScene::LoadAsynScene(int index) {
  GameObject* screen = LoadingScreen();
  if (screen) screen->SetActive(true);
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(index);
  float shown = 0.0f;
  while (load && !load->isDone()) {
    // The bar and the figure never go back, whatever the load reports.
    shown = std::max(shown, load->progress());
    // The cast cuts off the fraction, so 0.567 shows as 56%.
    if (Text* t = text.get()) t->SetText("LOADING " + std::to_string(static_cast<int>(shown * 100.0f)) + "%");
    if (Slider* s = slider.get()) s->SetValue(shown);
    co_yield nullptr;
  }
  // The screen is fetched again because the child may have changed during the frames spent
  // waiting.
  if ((screen = LoadingScreen())) screen->SetActive(false);
  if (load) Debug::LogDebug("loader: " + SceneManager::GetSceneNameByBuildIndex(index) + " loaded");
}
