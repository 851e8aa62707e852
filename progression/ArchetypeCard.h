#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class EffectSoundBank;
class GameObject;
class Image;
class OfficeArchitype;
class Text;

// One card of the archetype screen. A locked card shows its moves and what unlocks it, and refuses
// to be chosen. With one player the event system's selection drives it; with two, each player's
// cursor does. A card whose archetype avoids work darts away from the selection five times.
class ArchetypeCard : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(ArchetypeCard, Behaviour)
 public:
  // How often a work-shy card runs away before it gives in.
  static constexpr int kRunAways = 5;
  static constexpr const char* kLocked = "LOCKED";

  OfficeArchitype* Archetype() const { return officeArchitype.get(); }
  void Configure(OfficeArchitype* archetype, int number, std::string prefix);
  const std::string& ChoicePrefix() const { return choicePrefix; }
  int ArchitypeNumber() const { return architypeNumber; }
  bool IsUnlocked() const { return isUnlocked; }
  int AvoidedSelectionCount() const { return avoidedSelectionCount; }
  bool HasIncreased() const { return hasIncreased; }
  // The name and description lines this card shows when selected.
  std::string NameLine() const;
  std::string DescriptionLine() const;

  // One player, through the event system.
  void OnSelectOne();
  void OnDeselectOne();
  void OnClick();
  // Per player, through the players' cursors.
  void OnSelect(int playerNumber) override;
  void OnDeselect(int playerNumber) override;
  void OnClick(int playerNumber) override;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  // Whether a choice of this card is refused (refusal sound, and nothing stored).
  bool RefuseIfLocked();
  void ShowLines(int playerNumber);
  // Returns the old sibling index when the card ran away, else -1.
  int RunAway();
  void ScaleTo(float scale);
  bool RunAwayStillRunning() const;
  void PlayAt(const Ref<EffectSoundBank>& bank) const;
  Routine DelayedSelectSibling(int index);

  Ref<OfficeArchitype> officeArchitype;
  std::string choicePrefix = "A";
  Ref<GameObject> _border;
  bool hasIncreased = false;
  Ref<EffectSoundBank> _clickSound, _hoverOverSound, _noClickSound, _avoidSound;
  int architypeNumber = 0;
  Color lockedColor = Color(0.15f, 0.15f, 0.18f, 1.0f);
  Color unlockedColor = Color::white;
  std::vector<Color> selectedColors;
  int numberOfMoves = 0;
  int avoidedSelectionCount = 0;
  bool isUnlocked = false;
  static inline float _avoidedTime = -1000.0f;
  Ref<GameObject> _trophy;
  Ref<Image> icon;
  // The card's own label: its letter and name.
  Ref<Text> _label;
  std::vector<Signal<>::Token> _tokens;
};
