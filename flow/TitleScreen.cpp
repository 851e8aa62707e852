/*
 * Loads the start scene when Z, Space or Return goes down, or without a key when HeroBot is
 * enabled and HeroBotKeyboardRoad is ready.
 */
#include "flow/TitleScreen.h"

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"

CO_REGISTER(TitleScreen, Behaviour) {}

void TitleScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("startScene", startScene);
}

void TitleScreen::Update() {
  if (HeroBot::Enabled() && HeroBotKeyboardRoad::Ready()) startScene.Load();
  if (Input::GetKeyDown(KeyCode::Z) || Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))
    startScene.Load();
}
