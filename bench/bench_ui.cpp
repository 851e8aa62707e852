// Layout and drawing preparation of a canvas of 500 elements (a full editor screen is about that):
// panels of buttons with labels in a grid. Headless, so it measures our own work, not the GPU's.
#include <benchmark/benchmark.h>

#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {
Canvas* BuildScreen(int elements) {
  Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("Panel");
  panel->transform()->SetParent(canvas->transform(), false);
  RectTransform* prt = EnsureRectTransform(panel);
  prt->SetAnchorMin(Vector2(0, 0));
  prt->SetAnchorMax(Vector2(1, 1));
  prt->SetSizeDelta(Vector2(0, 0));
  panel->AddComponent<Image>();
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->cellSize = Vector2(150, 40);
  grid->spacing = Vector2(4, 4);
  // Each cell is a button image with a label: two elements.
  for (int i = 0; i < elements / 2; i++) {
    GameObject* cell = GameObject::Create("Cell");
    cell->transform()->SetParent(panel->transform(), false);
    EnsureRectTransform(cell);
    cell->AddComponent<Image>();
    cell->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(cell->transform(), false);
    RectTransform* lrt = EnsureRectTransform(label);
    lrt->SetAnchorMin(Vector2(0, 0));
    lrt->SetAnchorMax(Vector2(1, 1));
    lrt->SetSizeDelta(Vector2(0, 0));
    Text* t = label->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("Item " + std::to_string(i));
  }
  return canvas;
}

void BM_CanvasLayout(benchmark::State& state) {
  FrameLoop::ResetWorld();
  Time::UseFrameClock(true);
  RenderInit init;
  init.headless = true;
  init.width = 1920;
  init.height = 1080;
  RenderSystem::Init(init);
  BuildScreen(static_cast<int>(state.range(0)));
  for (auto _ : state) UiSystem::UpdateLayout();
  FrameLoop::ResetWorld();
  RenderSystem::Shutdown();
}

void BM_CanvasLayoutAndDrawList(benchmark::State& state) {
  FrameLoop::ResetWorld();
  Time::UseFrameClock(true);
  RenderInit init;
  init.headless = true;
  init.width = 1920;
  init.height = 1080;
  RenderSystem::Init(init);
  Canvas* canvas = BuildScreen(static_cast<int>(state.range(0)));
  Font::Default();  // the atlas is baked (or read from the cache) once, outside the timing
  for (auto _ : state) {
    UiSystem::UpdateLayout();
    DrawList list;
    CanvasRenderer::Build(*canvas, list);
    benchmark::DoNotOptimize(list.items.size());
  }
  FrameLoop::ResetWorld();
  RenderSystem::Shutdown();
}
}  // namespace

BENCHMARK(BM_CanvasLayout)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasLayoutAndDrawList)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
