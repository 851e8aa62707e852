/*
 * Queues debug labels on one shared instance and passes them to the overlay from LateUpdate. The
 * static calls append to one of four lists, split by 2D or 3D and by lifetime. A label drawn after
 * LateUpdate has run waits for the next pass.
 */
#include "core/debug/DebugLabel.h"

#include "engine/ui/DebugOverlay.h"

CO_REGISTER(DebugLabel, AutoSingletonBehaviour<DebugLabel>) {}

void DebugLabel::Draw(const std::string& text, Color colour) { Instance()->_2Dlabels.emplace_back(text, colour); }
void DebugLabel::DrawForever(const std::string& text, Color colour) {
  Instance()->_permanent2DLabels.emplace_back(text, colour);
}
void DebugLabel::Draw(Vector3 position, const std::string& text, Color colour) {
  Instance()->_3Dlabels.emplace_back(position, text, colour);
}
void DebugLabel::DrawForever(Vector3 position, const std::string& text, Color colour) {
  Instance()->_permanent3DLabels.emplace_back(position, text, colour);
}

void DebugLabel::LateUpdate() {
  std::vector<DebugOverlay::Label> out;
  // The full set is rebuilt on each pass, permanent labels ahead of one-frame ones, and the 2D
  // group ahead of the 3D group.
  for (auto* list : {&_permanent2DLabels, &_2Dlabels})
    for (const Label2D& l : *list) out.push_back({l.text, l.colour, false, Vector3()});
  for (auto* list : {&_permanent3DLabels, &_3Dlabels})
    for (const Label3D& l : *list) out.push_back({l.text, l.colour, true, l.position});
  DebugOverlay::SetLabels(std::move(out));
  // One-frame labels live until the overlay has them.
  _2Dlabels.clear();
  _3Dlabels.clear();
  (void)_currentY;
}
