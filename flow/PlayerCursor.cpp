#include "flow/PlayerCursor.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/IndividualPlayerUIController.h"

CO_REGISTER(PlayerCursor, Behaviour) {}

namespace {
// The shown cursors placed directly on `parent`.
template <class F>
void ForEachShownCursor(Transform* parent, F&& f) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); i++)
    if (PlayerCursor* c = parent->GetChild(i)->gameObject()->GetComponent<PlayerCursor>())
      if (c->gameObject()->activeSelf()) f(*c);
}
}  // namespace

void PlayerCursor::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_cursorMaterials", _cursorMaterials);
  v.Field("_leftHalf", _leftHalf);
  v.Field("_rightHalf", _rightHalf);
}

int PlayerCursor::PlayerNumber() const {
  IndividualPlayerUIController* c = _playerUIController.get();
  return c ? c->PlayerNumber() : 0;
}

void PlayerCursor::Setup(IndividualPlayerUIController* playerUIController) {
  _playerUIController = Ref<IndividualPlayerUIController>(playerUIController);
  int n = PlayerNumber();
  // A player without a colour of its own keeps the authored one.
  if (n >= 0 && static_cast<size_t>(n) < _cursorMaterials.size())
    for (Image* image : gameObject()->GetComponentsInChildren<Image>(false)) image->material = _cursorMaterials[n];
  gameObject()->SetActive(false);
}

void PlayerCursor::ShowHalves(bool left, bool right) {
  if (GameObject* l = _leftHalf.get()) l->SetActive(left);
  if (GameObject* r = _rightHalf.get()) r->SetActive(right);
}

void PlayerCursor::ResetBorder() { ShowHalves(true, true); }

void PlayerCursor::MoveToParent(Transform* parent) {
  ForEachShownCursor(transform()->parent(), [this](PlayerCursor& other) {
    if (&other != this) other.ResetBorder();
  });
  transform()->SetParent(parent, false);
  transform()->SetLocalPosition(Vector3(0, 0, 0));
  transform()->SetLocalRotation(Quaternion::identity);
  transform()->SetLocalScale(Vector3(1, 1, 1));
  if (RectTransform* rt = GetComponent<RectTransform>()) {
    // A rectangle places itself from its anchors: shift them so that its centre sits on the item's.
    rt->ApplyLayout();
    Vector3 lp = transform()->localPosition();
    rt->SetAnchoredPosition(rt->anchoredPosition() - Vector2(lp.x, lp.y));
  }
  gameObject()->SetActive(true);
  // Every cursor on the item, this one included, shows its own half while they share it.
  int shown = 0;
  ForEachShownCursor(parent, [&shown](PlayerCursor&) { shown++; });
  ForEachShownCursor(parent, [shown](PlayerCursor& c) { c.ShowOwnHalf(shown > 1); });
}

void PlayerCursor::ShowOwnHalf(bool shared) {
  const int n = PlayerNumber();
  if (shared && n == 0) ShowHalves(true, false);
  else if (shared && n == 1) ShowHalves(false, true);
  else ShowHalves(true, true);
}
