#pragma once
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

class Image;
class Material;
class Text;
class Transform;

// Each player's health on the HUD: a bar whose x scale eases toward the health fraction in real
// time (it keeps moving through slow motion and pauses), the hit points as whole numbers, and a
// short white flash when a hit takes the player into the danger zone. Arrays go by player number.
class HealthBar : public SingletonBehaviour<HealthBar> {
  CO_OBJECT(HealthBar, SingletonBehaviour<HealthBar>)
 public:
  static constexpr float kDangerFraction = 0.4f;
  static constexpr float kFlashTime = 0.15f;
  static constexpr float kScaleSpeed = 0.5f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // From the hero's health whenever its hit points or maximum change; a player without a bar is
  // ignored.
  void UpdateHealthBar(float currentHealth, float maxHealth, int playerInt);

  int BarCount() const { return static_cast<int>(_healthBar.size()); }
  // The shown x scale of the player's bar, and the fraction it is easing toward.
  float ShownFraction(int player) const;
  float TargetFraction(int player) const;
  bool IsFlashing(int player) const;

 private:
  bool HasBar(int player) const { return player >= 0 && player < BarCount(); }
  void RestoreColours(int player);

  std::vector<Ref<Transform>> _healthBar;
  std::vector<Ref<Image>> _healthBarFill;
  std::vector<Ref<Image>> _healthBarBackground;
  std::vector<Ref<Text>> _healthText;
  std::vector<Ref<Text>> _maxHealthText;
  std::shared_ptr<Material> _healthGlowMaterial;
  std::shared_ptr<Material> _healthMaterial;
  Color _fillColor = Color::white;
  Color _backgroundColor = Color::white;
  std::vector<float> _healthM;
  std::vector<float> _lastHealthM;
  float _flashTime = 0.0f;
  // The bar that flashed last, restored when the shared flash time runs out.
  int _flashedBar = -1;
};
