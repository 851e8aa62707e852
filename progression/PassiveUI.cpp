#include "progression/PassiveUI.h"

#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(PassiveUI, Behaviour) {}
CO_RESET_STATICS(PassiveUI) { _onOffer.clear(); }

namespace {
constexpr float kLockTime = 0.5f;
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
int PlayersChoosing() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? std::max<int>(1, static_cast<int>(players->players.size())) : 1;
}
// What a passive card carries beyond its bonuses, where the card type has it.
int IncreaseMaxHealth(const PassiveCards* c) {
  return [](const auto* p) -> int {
    if constexpr (requires { p->increaseMaxHealth; }) return static_cast<int>(p->increaseMaxHealth);
    else return 0;
  }(c);
}
bool CanRepeat(const PassiveCards* c) {
  return [](const auto* p) -> bool {
    if constexpr (requires { p->canRepeat; }) return p->canRepeat;
    else return true;
  }(c);
}
std::string Description(const PassiveCards* c) {
  return [](const auto* p) -> std::string {
    if constexpr (requires { p->description; }) return p->description;
    else return {};
  }(c);
}
std::string DisplayName(const PassiveCards* c) {
  return [](const auto* p) -> std::string {
    if constexpr (requires { p->forcedDisplayName; })
      if (!p->forcedDisplayName.empty()) return p->forcedDisplayName;
    return p->name();
  }(c);
}
std::shared_ptr<Texture2D> Icon(const PassiveCards* c) {
  return [](const auto* p) -> std::shared_ptr<Texture2D> {
    if constexpr (requires { p->passiveIcon->GetTexture("_MainTex"); })
      return p->passiveIcon ? p->passiveIcon->GetTexture("_MainTex") : nullptr;
    else if constexpr (requires { p->passiveIcon; }) return p->passiveIcon;
    else return nullptr;
  }(c);
}
void LeavePool(PassiveCards* c) {
  [c](auto* m) {
    if constexpr (requires { m->passiveList; })
      if (m) std::erase_if(m->passiveList, [c](const auto& p) { return p.get() == c; });
  }(PassiveManager::Instance());
}
void AfterChoice(int playerNumber) {
  PromotionPassives::CalculateHeroMaxHealth();
  [playerNumber](auto* m) {
    if constexpr (requires { m->SetComboMultiplier(playerNumber); })
      if (m) m->SetComboMultiplier(playerNumber);
    if constexpr (requires { m->CalculateMaxAmmo(playerNumber); })
      if (m) m->CalculateMaxAmmo(playerNumber);
  }(PassiveManager::Instance());
}
}  // namespace

void PassiveUI::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("cardName", cardName);
  v.Field("cardImage", cardImage);
  v.Field("_clickSound", _clickSound);
}

void PassiveUI::SetPassive(PassiveCards* passive) { passiveCardstats = Ref<PassiveCards>(passive); }

void PassiveUI::Start() {
  if (PassiveCards* p = passiveCardstats.get()) {
    if (Image* image = cardImage.get())
      if (auto icon = Icon(p)) image->SetSprite(icon);
    if (Text* name = cardName.get()) name->SetText(DisplayName(p));
  }
  _onOffer.push_back(this);
  Routines::Start(ActivateCard(), this);
}

void PassiveUI::OnDestroy() { std::erase(_onOffer, this); }

Routine PassiveUI::ActivateCard() {
  co_yield WaitForSecondsRealtime{kLockTime};
  _canInteract = true;
}

void PassiveUI::OnSelect(int playerNumber, bool fromEventSystem) {
  SetDescriptionText(fromEventSystem ? 0 : playerNumber);
}

void PassiveUI::SetDescriptionText(int playerNumber) {
  UpgradeManager* upgrades = UpgradeManager::Instance();
  if (!upgrades || !passiveCardstats) return;
  upgrades->SetCardDesciption(Description(passiveCardstats.get()), playerNumber);
  upgrades->ShowButtonSelectCard(true, nullptr, this);
}

int PassiveUI::OthersLeft(const PassiveUI* except) {
  int n = 0;
  for (const PassiveUI* card : _onOffer)
    if (card != except && !card->_taken) n++;
  return n;
}

void PassiveUI::Give(int playerNumber) {
  PassiveCards* passive = passiveCardstats.get();
  if (!passive) return;
  if (auto* m = PassiveManager::Instance())
    m->activePassiveDictionary[std::max(0, playerNumber)].push_back(passiveCardstats);
  const int extra = IncreaseMaxHealth(passive);
  if (const PlayerManager* players = PlayerManager::Instance()) {
    for (const Ref<Unit>& unit : players->players) {
      if (!unit) continue;
      const PlayerInput* input = unit->GetPlayerInput();
      if (playerNumber >= 0 && (!input || input->PlayerNumber() != playerNumber)) continue;
      if (Health* health = unit->GetHealth()) health->extraHealth += extra;
      if (passive->bigHead)
        if (CharacterMovement* movement = unit->Movement()) movement->MakeHeadBig();
    }
  }
  AfterChoice(std::max(0, playerNumber));
  if (!CanRepeat(passive)) LeavePool(passive);
  EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
}

void PassiveUI::OnClick() {
  if (!_canInteract || _taken || TotalPlayers() > 1) return;
  _taken = true;
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->ShowButtonSelectCard(false);
  Give(-1);
  PromotionPassives::RemovePassiveCards();
  if (auto* menu = PauseMenuContoller::Instance()) {
    menu->numberOfClicks += 1;
    menu->EndMenu();
  }
  Object::Destroy(gameObject());
}

void PassiveUI::OnClick(int playerNumber) {
  if (!_canInteract || _taken) return;
  _taken = true;
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  if (menu) menu->numberOfClicks += 1;
  Give(playerNumber);
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SwitchOffCardDescription(playerNumber);
  // With fewer cards than players the last card ends the menu too: nobody could choose again.
  const bool allChosen = !menu || menu->numberOfClicks >= PlayersChoosing();
  if (allChosen || OthersLeft(this) == 0) {
    PromotionPassives::RemovePassiveCards();
    if (menu) menu->EndMenu();
  }
  Object::Destroy(gameObject());
}
