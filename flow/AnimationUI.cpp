/*
 * Slides a panel into place whenever it is enabled with `Type1`; the other types return at once.
 * The loader's overlay takes the pointer before the move starts and gives it up in the completion
 * callback.
 */
#include "flow/AnimationUI.h"

#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "flow/LoadScene.h"

CO_ENUM_NAMES(TypeAnimUI, {TypeAnimUI::None, "None"}, {TypeAnimUI::Type1, "Type1"}, {TypeAnimUI::Type2, "Type2"});

CO_REGISTER(AnimationUI, Behaviour) {}

void AnimationUI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("type", type);
  v.Field("posFirst", posFirst);
  v.Field("posEnd", posEnd);
  v.Field("timeMove", timeMove);
  v.Property("easeMove", static_cast<int>(easeMove), [this](int e) {
    // An ease number outside the enum's range is ignored, so the previous ease stays.
    if (e >= 0 && e <= static_cast<int>(Ease::InOutBounce)) easeMove = static_cast<Ease>(e);
  });
}

namespace {
void BlockPointer(bool block) {
  if (auto* loader = LoadScene::Instance())
    if (Image* overlay = loader->Overlay()) overlay->raycastTarget = block;
}
}  // namespace

void AnimationUI::OnEnable() {
  if (type != TypeAnimUI::Type1) return;
  BlockPointer(true);
  // A move left over from an earlier enable would otherwise compete with the new one for the
  // position.
  Tweens::Kill(transform());
  transform()->SetLocalPosition(Vector3(posFirst.x, posFirst.y, 0.0f));
  Tweens::LocalMove(transform(), Vector3(posEnd.x, posEnd.y, 0.0f), timeMove)
      ->SetEase(easeMove)
      ->SetUpdate(true)
      ->OnComplete([] { BlockPointer(false); });
}
