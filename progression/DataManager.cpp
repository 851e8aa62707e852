#include "progression/DataManager.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"

CO_REGISTER(DataManager, Behaviour) {}

void DataManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("currentScence", currentScence);
}

void DataManager::Awake() {
  // The first one lives across scenes; a scene's own copy then steps aside.
  if (instance && instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  instance = Ref<DataManager>(this);
  GameObject::DontDestroyOnLoad(gameObject());
}

void DataManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

int DataManager::CurrentHero() { return PlayerPrefs::GetInt("currentHero", 0); }
void DataManager::SetCurrentHero(int hero) { PlayerPrefs::SetInt("currentHero", hero); }
float DataManager::CurrentHP() { return PlayerPrefs::GetFloat("currentHp", 0.0f); }
void DataManager::SetCurrentHP(float hp) { PlayerPrefs::SetFloat("currentHp", hp); }

void DataManager::DelayElevator(float seconds) {
  delayElevator = false;
  Tweens::DelayedCall(
      seconds,
      [self = Ref<DataManager>(this)] {
        if (self) self->delayElevator = true;
      },
      true);
}
