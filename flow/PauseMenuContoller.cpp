#include "flow/PauseMenuContoller.h"

#include "combat/AbilityMeter.h"
#include "presentation/TimeManager.h"

CO_REGISTER(PauseMenuContoller, SingletonBehaviour<PauseMenuContoller>) {}

void PauseMenuContoller::ToggleMenu(bool menuIsOpen) {
  if (menuIsOpen) {
    // The slow motion would ease time back up under the menu.
    if (auto* abilities = SpecialAbilities::Instance()) abilities->CancelAbilities();
    if (auto* timeManager = TimeManager::Instance()) timeManager->LerpTimeScaleTo(0.02f);
    // The offer of cards (upgrades, passives or mutations) joins here with the upgrade screen.
    isMenuOpen = true;
    return;
  }
  if (auto* timeManager = TimeManager::Instance()) timeManager->LerpTimeScaleTo(1.0f);
  // Clearing the offer and lowering the move bar join here with the upgrade screen.
  isMenuOpen = false;
}
