/*
 * Steps a shared counter in Awake and shows the tip it points at in Start, so a later instance
 * continues where the last one stopped.
 */
#include "flow/ThumbTips.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"

CO_REGISTER(ThumbTips, Behaviour) {}
CO_RESET_STATICS(ThumbTips) { _tipIndex = -1; }

void ThumbTips::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("text", text);
  v.Field("sdfText", sdfText);
  v.Field("_tips", _tips);
}

void ThumbTips::Awake() { ++_tipIndex; }

void ThumbTips::Start() {
  if (_tips.empty()) return;
  const int count = static_cast<int>(_tips.size());
  // The double modulo keeps the index in range: with 3 tips, 7 gives 1 and -1 gives 2.
  const std::string& tip = _tips[static_cast<size_t>(((_tipIndex % count) + count) % count)];
  if (text) text->SetText(tip);
  if (sdfText) sdfText->SetText(tip);
}
