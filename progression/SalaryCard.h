#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class GameObject;
class SalaryScreen;
class Text;

// One salary offer: its difficulty is accepted when the minimum wage earned so far reaches it,
// otherwise it is stamped rejected (and rejected again on every press until a later career).
class SalaryCard : public Behaviour {
  CO_OBJECT(SalaryCard, Behaviour)
 public:
  static constexpr const char* kRejected = "REJECTED";
  void ScaleIncrease();
  void DecreaseIncrease();
  void Fail();
  void SelectCard();
  bool HasFailed() const { return _hasFailed; }
  bool HasIncreased() const { return hasIncreased; }
  int DifficultyLevel() const { return _difficultyLevel; }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

 private:
  void ShowDescription() const;

  Ref<SalaryScreen> salaryScreen;
  Ref<GameObject> failSprite;
  bool hasIncreased = false;
  Ref<EffectSoundBank> _yesClickSound, _noClickSound, _hoverOverSound;
  Ref<Text> _descriptionText;
  std::string _description;
  Ref<GameObject> _border;
  bool _hasFailed = false;
  int _difficultyLevel = 0;
  std::vector<Signal<>::Token> _tokens;
};
