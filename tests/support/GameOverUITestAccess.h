/*
 * Creates the objects a GameOverUI refers to and stores them in its fields, so the screen needs no
 * loaded scene. BuildAll makes the panels first, because the texts and decline buttons are then
 * attached to panels it has just stored.
 */
#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameOverUI.h"

// The screens a scene authors, for tests that build them in code.
class GameOverUITestAccess {
 public:
  static void SetPanel(GameOverUI* ui, GameObject* panel) { ui->gameWin = Ref<GameObject>(panel); }
  // Every panel, the countdown text and the two decline buttons, as plain objects under the screen.
  static void BuildAll(GameOverUI* ui) {
    // Takes the slot by reference to fill the screen's own field, and returns the object so that
    // children can be hung on it.
    auto make = [ui](const char* name, Ref<GameObject>& slot) {
      GameObject* go = GameObject::Create(name);
      go->transform()->SetParent(ui->transform());
      slot = Ref<GameObject>(go);
      return go;
    };
    make("Game Over", ui->gameoverScreen);
    make("Final", ui->gameDie);
    make("Floor Cleared", ui->gameWin);
    make("Buy Hero", ui->buyHero);
    GameObject* alarm = make("Boss Alarm", ui->popupAlarm);
    make("Rate", ui->popupRate);
    make("Rate Off", ui->popupRateOff);
    make("No Internet", ui->popUpInternet);
    // Sits under the alarm panel, not directly under the screen, and no field is set to it.
    GameObject* flash = GameObject::Create("Flash");
    flash->transform()->SetParent(alarm->transform());
    flash->AddComponent<Image>();
    // The three texts are components of the panels themselves, while each decline button gets a
    // child object of its own.
    ui->textCoundown = Ref<Text>(ui->gameoverScreen->AddComponent<Text>());
    ui->textFloorWin = Ref<Text>(ui->gameWin->AddComponent<Text>());
    ui->textBuyHero = Ref<Text>(ui->buyHero->AddComponent<Text>());
    GameObject* noContinue = GameObject::Create("No Continue");
    noContinue->transform()->SetParent(ui->gameoverScreen->transform());
    ui->btNoContinue = Ref<Button>(noContinue->AddComponent<Button>());
    GameObject* noBuy = GameObject::Create("No Buy");
    noBuy->transform()->SetParent(ui->buyHero->transform());
    ui->btNoBuy = Ref<Button>(noBuy->AddComponent<Button>());
  }
  static float SavedTimeScale(const GameOverUI* ui) { return ui->t; }
  // Reads through textFloorWin, so that field must be set first, as BuildAll does.
  static const std::string& FloorText(const GameOverUI* ui) { return ui->textFloorWin->text(); }
};
