#include "engine/ui/DebugOverlay.h"

namespace {
bool g_visible = false;
std::vector<DebugOverlay::Label> g_labels;
}  // namespace

namespace DebugOverlay {
bool IsVisible() { return g_visible; }
void SetVisible(bool visible) { g_visible = visible; }
void SetLabels(std::vector<Label> labels) { g_labels = std::move(labels); }
const std::vector<Label>& Labels() { return g_labels; }
void Draw() {}
void Shutdown() { g_labels.clear(); }
}  // namespace DebugOverlay
