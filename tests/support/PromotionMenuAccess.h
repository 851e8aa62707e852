/*
 * Fills in the fields of the upgrade and move-bar components directly, so a test can build these
 * menus in code. Calls only store values: nothing is created, shown or refreshed here. Single
 * references and numbers are overwritten on each call, while most lists are appended to, so
 * repeated calls on one object can pile up entries.
 */
#pragma once
// The authored parts of the promotion menu and the move bar, set as the scene would set them.
#include <array>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "states/CharacterMovementState.h"

// The authored parts of the offer, set as the scene would set them.
class UpgradeTestAccess {
 public:
  // Appends `specials` to the passive cards already held, so a second call on the same manager
  // keeps the earlier ones too; the other four references are replaced.
  static void Author(UpgradeManager* u, GameObject* card, std::vector<GameObject*> specials, GameObject* reroll,
                     Transform* parent, CharacterMovementState* dummy) {
    u->upgradeCardPrefab = Ref<GameObject>(card);
    for (GameObject* s : specials) u->_passiveCards.emplace_back(s);
    u->reRollPrefab = Ref<GameObject>(reroll);
    u->upgradeCardsParent = Ref<Transform>(parent);
    u->_dummyUpgrade = Ref<CharacterMovementState>(dummy);
  }
  // Clears the list first, so afterwards it holds exactly `moves`, in the given order, and may be
  // called again between offers.
  static void Offer(UpgradeManager* u, const std::vector<CharacterMovementState*>& moves) {
    u->_alwaysUnlockedMoves.clear();
    for (CharacterMovementState* m : moves) u->_alwaysUnlockedMoves.emplace_back(m);
  }
  // Stores both numbers as given, with no check that the index `c` is below `count`.
  static void Rotation(UpgradeManager* u, int c, int count) {
    u->passiveUpgradeCardChoiceRandomIndex = c;
    u->passiveUpgradeCardCount = count;
  }
  static void SetReRolls(UpgradeManager* u, int n) { u->numberOfReRolls = n; }
  static void Type(UpgradeCard* c, UpgradeCard::UpgradeCardTypes t) { c->upgradeCardTypes = t; }
  static void Placement(UpgradeCard* c, GameObject* placement) {
    c->_moveUIPlacementScript = Ref<GameObject>(placement);
  }
};

class MoveBarTestAccess {
 public:
  // Appends the row, so on a manager with no rows yet it lands at index 0, matching the player
  // count of 1.
  static void Author(MoveUIManager* m, RectTransform* row, GameObject* card) {
    m->numberOfPlayers = 1;
    m->moveListParentTransform.emplace_back(row);
    m->_moveSetCardPrefab = Ref<GameObject>(card);
  }
  // A second row, and the cursor template of both players' choices.
  static void AuthorSecondPlayer(MoveUIManager* m, RectTransform* row, GameObject* cursor) {
    // Run Author on the same manager first: it supplies the card prefab and row 0, and this row
    // then becomes index 1.
    m->numberOfPlayers = 2;
    m->moveListParentTransform.emplace_back(row);
    m->upgradePlayerCursorPrefab = Ref<GameObject>(cursor);
    m->mutatePlayerCursorPrefab = Ref<GameObject>(cursor);
  }
  // The fill is appended to the ammo bar list, while the gradient and the four backgrounds replace
  // what the card had.
  static void Author(MoveUI* card, Transform* fill, Gradient gradient, std::array<Color, 4> backgrounds) {
    card->ammoBar.emplace_back(fill);
    card->gradient = gradient;
    card->moveBackgroundUI = backgrounds;
  }
};
