/*
 * Start finds the arrow that belongs to this character's player number and the HUD rectangle
 * around it. Update then decides each frame whether the arrow shows and, if so, places it under
 * the character's screen x. Without an arrow or a character Update does nothing.
 */
#include "presentation/OffScreenIndicators.h"

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/PlayerManager.h"
#include "presentation/CameraManager.h"
#include "presentation/PlayerIndicators.h"

CO_REGISTER(OffScreenIndicators, Behaviour) {}

void OffScreenIndicators::Start() {
  const PlayerIndicators* indicators = PlayerIndicators::Instance();
  if (!indicators) {
    // Removes just this component, not the character, when the scene has no indicator HUD.
    Destroy(this);
    return;
  }
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  const PlayerInput* input = GetComponent<PlayerInput>();
  // A character without input counts as player 0. A number with no arrow gives null, which Update
  // checks for.
  _playerIndicator = Ref<RectTransform>(indicators->Indicator(input ? input->PlayerNumber() : 0));
  if (const RectTransform* arrow = _playerIndicator.get(); arrow && arrow->transform()->parent())
    _hud = Ref<RectTransform>(arrow->transform()->parent()->gameObject()->GetComponent<RectTransform>());
}

bool OffScreenIndicators::IsShown() const {
  const RectTransform* arrow = _playerIndicator.get();
  return arrow && arrow->gameObject()->activeSelf();
}

void OffScreenIndicators::Update() {
  RectTransform* arrow = _playerIndicator.get();
  const CharacterMovement* character = _character.get();
  if (!arrow || !character) return;
  const CameraManager* camera = CameraManager::Instance();
  const PlayerManager* players = PlayerManager::Instance();
  const Vector3 p = character->Position();
  // The half unit of margin keeps the arrow away until the character is clearly below: with a
  // lower edge at 10 it shows under 9.5.
  const bool show = camera && players && players->players.size() > 1 && p.y < camera->MinY() - 0.5f;
  // SetActive is called only when the state changes.
  if (arrow->gameObject()->activeSelf() != show) arrow->gameObject()->SetActive(show);
  if (!show) return;
  const Camera* view = camera->MainCamera();
  const RectTransform* parent = _hud.get();
  if (!view || !parent) return;
  // Anchored at the parent's left edge, so the viewport's x times the parent's width is the
  // player's screen x in the HUD's units.
  const float x = view->WorldToViewportPoint(p).x * parent->rect().width;
  // A viewport x of 0.25 in a parent 800 wide puts the arrow at 200; its y stays as the HUD set
  // it.
  arrow->SetAnchoredPosition(Vector2(x, arrow->anchoredPosition().y));
}
