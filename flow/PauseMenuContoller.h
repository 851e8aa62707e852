#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "progression/UpgradeScreenStates.h"

// The promotion menu: holds the game while it is open, and offers by the reward schedule three
// passive cards, three upgrade cards, or the mutation of a move. The fighters ask whether the
// menu is shown.
class PauseMenuContoller : public SingletonBehaviour<PauseMenuContoller> {
  CO_OBJECT(PauseMenuContoller, SingletonBehaviour<PauseMenuContoller>)
 public:
  enum class Offer { Upgrade, Mutation, Passive };

  bool isMenuOpen = false;
  bool IsMenuOpen() const { return isMenuOpen; }
  // Choices made since the menu opened; the menu ends when every player has chosen.
  int numberOfClicks = 0;

  // Opens the menu (a running slow motion ends first, then time eases almost to a stop) with the
  // offer of the schedule, or closes it.
  void ToggleMenu(bool menuIsOpen);
  // A purge or swap present: the menu opens on the move bar alone, with the remove or swap
  // pending. Refused (false) while the menu is open, and when no row holds two moves to act on.
  bool OpenForMoveAction(UpgradeScreenStates action);
  // Starts the menu's end (the experience bar closes it shortly after); once per menu.
  void EndMenu();
  bool IsEnding() const { return _ending; }

  // The schedule by the promotion level before the promotion: passives at 3, 7, 11 and every
  // multiple of 3 above 13, upgrades at odd levels and at 0 or below, mutations at the others.
  static Offer ScheduledOffer(int level);
  // What the last opening offered (a mutation nobody could take became an upgrade offer).
  Offer LastOffer() const { return _lastOffer; }

 private:
  void OfferUpgrades();
  // True when some living player can mutate.
  bool OfferMutation();

  Offer _lastOffer = Offer::Upgrade;
  bool _ending = false;
};
