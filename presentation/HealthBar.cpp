/*
 * UpdateHealthBar sets the target fraction, the texts and the flash at once, while Update moves
 * the shown scale toward that target and ends the flash. Awake must run first, since it sizes the
 * fraction arrays and stores the normal look that the flash later gives back. HasBar guards the
 * arrays sized from the bars; the image and text arrays may be shorter and are checked by their
 * own length.
 */
#include "presentation/HealthBar.h"

#include <cmath>
#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

CO_REGISTER(HealthBar, SingletonBehaviour<HealthBar>) {}

void HealthBar::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_healthBar", _healthBar);
  v.Field("_healthBarFill", _healthBarFill);
  v.Field("_healthBarBackground", _healthBarBackground);
  v.Field("_healthText", _healthText);
  v.Field("_maxHealthText", _maxHealthText);
  v.Field("_healthGlowMaterial", _healthGlowMaterial);
}

void HealthBar::Awake() {
  Super::Awake();
  const size_t n = _healthBar.size();
  _healthM.assign(n, 1.0f);
  _lastHealthM.assign(n, 1.0f);
  // The normal material and colours are stored once for all bars, so the last bar that has the
  // image supplies them.
  for (size_t i = 0; i < n; i++) {
    if (i < _healthBarFill.size())
      if (const Image* fill = _healthBarFill[i].get()) {
        _healthMaterial = fill->material;
        _fillColor = fill->color();
      }
    if (i < _healthBarBackground.size())
      if (const Image* back = _healthBarBackground[i].get()) _backgroundColor = back->color();
    if (Transform* bar = _healthBar[i].get()) {
      // Bars start full, matching the fractions of 1 assigned above.
      Vector3 s = bar->localScale();
      bar->SetLocalScale(Vector3(1.0f, s.y, s.z));
    }
  }
}

// The largest whole number not above the value: 10.7 reads 10.
static std::string WholeNumber(float value) { return std::to_string(static_cast<long>(std::floor(value))); }

void HealthBar::UpdateHealthBar(float currentHealth, float maxHealth, int p) {
  if (!HasBar(p)) return;
  const size_t i = static_cast<size_t>(p);
  _lastHealthM[i] = _healthM[i];
  // With a maximum of zero or less the fraction stays as it was, which also means it can't count
  // as a drop below.
  if (maxHealth > 0.0f) _healthM[i] = Mathf::Clamp01(currentHealth / maxHealth);
  if (i < _healthText.size())
    if (Text* t = _healthText[i].get()) t->SetText(WholeNumber(currentHealth));
  if (i < _maxHealthText.size())
    if (Text* t = _maxHealthText[i].get()) t->SetText(WholeNumber(maxHealth));
  Image* fill = i < _healthBarFill.size() ? _healthBarFill[i].get() : nullptr;
  Image* back = i < _healthBarBackground.size() ? _healthBarBackground[i].get() : nullptr;
  // Each drop that ends under 0.4 flashes, not just the first: 0.5 to 0.35 does, and so does 0.35
  // to 0.3. Healing from 0.3 to 0.35 does not.
  if (_healthM[i] < kDangerFraction && _healthM[i] < _lastHealthM[i]) {
    _flashTime = kFlashTime;
    _flashedBar = p;
    if (fill) {
      fill->material = _healthGlowMaterial;
      fill->SetColor(Color::white);
    }
    if (back) back->SetColor(Color(0.6f, 0.6f, 0.6f, 1.0f));
  } else if (_healthM[i] >= kDangerFraction) {
    // Only the colours return here; the glow material stays until RestoreColours runs at the end
    // of the flash.
    if (fill) fill->SetColor(_fillColor);
    if (back) back->SetColor(_backgroundColor);
  }
}

void HealthBar::RestoreColours(int p) {
  // Also turns away the -1 that stands for no flashed bar.
  if (!HasBar(p)) return;
  const size_t i = static_cast<size_t>(p);
  if (i < _healthBarFill.size())
    if (Image* fill = _healthBarFill[i].get()) {
      fill->material = _healthMaterial;
      fill->SetColor(_fillColor);
    }
  if (i < _healthBarBackground.size())
    if (Image* back = _healthBarBackground[i].get()) back->SetColor(_backgroundColor);
}

void HealthBar::Update() {
  const float dt = Time::unscaledDeltaTime();
  for (size_t i = 0; i < _healthBar.size(); i++) {
    if (Transform* bar = _healthBar[i].get()) {
      const Vector3 s = bar->localScale();
      // At 0.5 per second a drop from 1.0 to 0.6 takes 0.8 s to show. Only x changes, so the bar
      // keeps its height.
      bar->SetLocalScale(Vector3(Mathf::MoveTowards(s.x, _healthM[i], kScaleSpeed * dt), s.y, s.z));
    }
  }
  // One flash time for all bars, counted once per frame; the bar that flashed gets its look back.
  if (_flashTime > 0.0f) {
    _flashTime -= dt;
    if (_flashTime <= 0.0f) {
      RestoreColours(_flashedBar);
      _flashedBar = -1;
    }
  }
}

// Reads the scale on screen, which lags behind TargetFraction while the bar is moving; a missing
// bar gives 0.
float HealthBar::ShownFraction(int p) const {
  const Transform* bar = HasBar(p) ? _healthBar[static_cast<size_t>(p)].get() : nullptr;
  return bar ? bar->localScale().x : 0.0f;
}

float HealthBar::TargetFraction(int p) const { return HasBar(p) ? _healthM[static_cast<size_t>(p)] : 0.0f; }

bool HealthBar::IsFlashing(int p) const { return _flashTime > 0.0f && _flashedBar == p; }
