#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class CustomGamePassiveCard;
class PassiveCards;
class Text;
class Transform;

// The passives tab: a click chooses a passive the players start with (or takes it off), X (or the
// right button) excludes it from offers. A passive is never both chosen and excluded.
class ChoosePassivesScreen : public CustomGameScreen {
  CO_OBJECT(ChoosePassivesScreen, CustomGameScreen)
 public:
  void Awake() override;
  void Update() override;
  void Setup(CustomGameData* customGameData) override;
  GameObject* FindFirstSelectedObject() override;

  void LoadPassiveCards();
  void HandlePassiveCardSelected(CustomGamePassiveCard* card);
  void HandlePassiveCardClicked(CustomGamePassiveCard* card);
  void TogglePassiveCardExclusion(CustomGamePassiveCard* card);

  const std::vector<Ref<CustomGamePassiveCard>>& Cards() const { return _cards; }
  const std::string& DescriptionText() const;

 private:
  Ref<Transform> _passivesContainer;
  Ref<Text> _passiveDescriptionText;
  // The passives offered, in order: every packaged passive card but the empty one.
  std::vector<Ref<PassiveCards>> _passives;
  std::vector<Ref<CustomGamePassiveCard>> _cards;
};
