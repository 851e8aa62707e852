/*
 * Shows a toggled debug window set with frame timing, advert state and caller-supplied labels,
 * built with Dear ImGui and drawn through the game's own render pipeline. Draw runs once per
 * frame: it reads the toggle key, feeds size, time and mouse to the GUI, builds the panels between
 * NewFrame and Render, and passes the result to Submit. The GUI counts y downwards and the engine
 * upwards, so positions are flipped on the way in and out. All state sits in one struct, with the
 * GUI context made on the first visible frame.
 */
#include "engine/ui/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/RenderPipeline.h"
#include "engine/services/LocalAdDisplay.h"
#include "engine/services/LocalMediationSdk.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

namespace {
struct State {
  bool visible = false;
  // Kept until the next SetLabels call, so the same labels show again each frame; world ones are
  // drawn at their projected position, the rest in a window.
  std::vector<DebugOverlay::Label> labels;
  ImGuiContext* context = nullptr;
  std::shared_ptr<Texture2D> font;
  float smoothedDelta = 1.0f / 60.0f;
};
State g;

void EnsureContext() {
  // Later calls return here, so the font atlas is built and uploaded once per context.
  if (g.context) return;
  g.context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the game
  io.LogFilename = nullptr;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  // Rows as the debug GUI gives them, first row at v = 0.
  g.font = std::make_shared<Texture2D>(w, h);
  // Widening before the multiplication keeps the pixel count from being computed in int.
  std::vector<Color32> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); i++)
    px[i] = Color32(pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2], pixels[i * 4 + 3]);
  g.font->SetPixels32(px);
  g.font->Apply();
  // The GUI hands this ID back in its draw commands, where Submit casts it to a Texture2D again.
  // The font texture must therefore outlive their use.
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(g.font.get()));
}

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::MRec: return "medium rectangle";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app open";
  }
  // Reached only by a value outside the listed formats.
  return "?";
}

void BuildPanels() {
  float dt = Time::unscaledDeltaTime();
  // Moves a tenth of the way to the new step each frame, so the figures don't flicker: from 0.02
  // s, one 0.07 s frame gives 0.025 s, shown as 40 fps instead of 14. Zero steps are left out.
  if (dt > 0) g.smoothedDelta += (dt - g.smoothedDelta) * 0.1f;
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::Begin("Frame", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::Text("%.0f fps", g.smoothedDelta > 0 ? 1.0f / g.smoothedDelta : 0.0f);
  ImGui::Text("%.2f ms per frame", g.smoothedDelta * 1000.0f);
  ImGui::Text("frame %d, time scale %.2f", Time::frameCount(), Time::timeScale());
  ImGui::End();

  ImGui::SetNextWindowPos(ImVec2(8, 110), ImGuiCond_FirstUseEver);
  ImGui::Begin("Adverts", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  LocalMediationSdk& m = Services::LocalMediation();
  ImGui::Text("mediation %s", m.IsInitialized() ? "started" : "not started");
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    ImGui::Text("%s: %d loads asked", FormatName(f), m.LoadRequests(f));
  ImGui::Text("banners shown: %zu", m.VisibleBanners().size());
  const LocalAdDisplay::Advert* shown = Services::AdDisplay().ShownAdvert();
  ImGui::Text("showing: %s", shown ? FormatName(shown->format) : "nothing");
  ImGui::End();

  // The window is opened only when it would have a line to show; labels with a world position
  // don't count.
  bool any2D = std::any_of(g.labels.begin(), g.labels.end(), [](const DebugOverlay::Label& l) { return !l.world; });
  if (any2D) {
    ImGui::SetNextWindowPos(ImVec2(8, 260), ImGuiCond_FirstUseEver);
    ImGui::Begin("Labels", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    for (const auto& l : g.labels)
      if (!l.world) ImGui::TextColored(ImVec4(l.color.r, l.color.g, l.color.b, l.color.a), "%s", l.text.c_str());
    ImGui::End();
  }
  if (Camera* cam = Camera::main()) {
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    for (const auto& l : g.labels) {
      if (!l.world) continue;
      Vector3 s = cam->WorldToScreenPoint(l.position);
      if (s.z <= 0) continue;  // behind the camera
      // Screen points have y up from the bottom, while the GUI measures down from the top.
      fg->AddText(ImVec2(s.x, static_cast<float>(Screen::height()) - s.y),
                  ImGui::ColorConvertFloat4ToU32(ImVec4(l.color.r, l.color.g, l.color.b, l.color.a)), l.text.c_str());
    }
  }
}

// The GUI's triangles as frame geometry in screen pixels (y up), clipped per command.
void Submit(const ImDrawData* data) {
  static const std::shared_ptr<Material> material = Material::SharedTransparentUnlit("Debug Overlay");
  const float h = static_cast<float>(Screen::height());
  DrawList list;
  for (int n = 0; n < data->CmdListsCount; n++) {
    const ImDrawList* cl = data->CmdLists[n];
    for (const ImDrawCmd& cmd : cl->CmdBuffer) {
      // Callback commands carry no triangles to draw, and empty ones would only add empty items.
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      FrameGeometry fg;
      fg.indices.reserve(cmd.ElemCount);
      for (unsigned i = 0; i < cmd.ElemCount; i++) {
        const ImDrawVert& v =
            cl->VtxBuffer[static_cast<int>(cmd.VtxOffset + cl->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
        ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
        fg.vertices.push_back({{v.pos.x, h - v.pos.y, 0}, Vector3::back, Color(c.x, c.y, c.z, c.w), {v.uv.x, v.uv.y}});
        // Each index gets its own copy of its vertex, so the new indices simply count up from 0
        // and each command's geometry stands alone.
        fg.indices.push_back(i);
      }
      DrawItem d;
      d.geometry = list.AddGeometry(std::move(fg));
      d.material = material.get();
      d.texture = reinterpret_cast<Texture2D*>(cmd.GetTexID());
      d.castShadows = d.receiveShadows = false;
      d.scissor = true;
      // ClipRect holds left, top, right and bottom edges with y down. With h = 100, edges 10, 20,
      // 60, 50 become x 10, y 50, width 50, height 30.
      d.scissorRect =
          Rect(cmd.ClipRect.x, h - cmd.ClipRect.w, cmd.ClipRect.z - cmd.ClipRect.x, cmd.ClipRect.w - cmd.ClipRect.y);
      list.items.push_back(d);
    }
  }
  RenderPipeline::DrawScreenItems(list, Matrix4x4::identity,
                                  Matrix4x4::Ortho(0, static_cast<float>(Screen::width()), 0, h, -1, 1));
}
}  // namespace

namespace DebugOverlay {
bool IsVisible() { return g.visible; }
void SetVisible(bool visible) { g.visible = visible; }
void SetLabels(std::vector<Label> labels) { g.labels = std::move(labels); }
const std::vector<Label>& Labels() { return g.labels; }

void Draw() {
  // Read before the visibility test, or a hidden overlay could never be switched on again.
  if (Input::GetKeyDown(kToggleKey)) g.visible = !g.visible;
  if (!g.visible || Screen::width() <= 0 || Screen::height() <= 0) return;
  EnsureContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // The GUI needs a step above zero, so a frame with no elapsed time still reports a tiny one.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  Vector3 mouse = Input::mousePosition();
  // The extra 1 maps the bottom pixel row to the last GUI row: at height 1080, y = 0 becomes 1079.
  io.MousePos = ImVec2(mouse.x, static_cast<float>(Screen::height()) - 1 - mouse.y);
  for (int b = 0; b < 3; b++) io.MouseDown[b] = Input::GetMouseButton(b);
  ImGui::NewFrame();
  BuildPanels();
  ImGui::Render();
  Submit(ImGui::GetDrawData());
}

void Shutdown() {
  // The context goes first, while the font texture its atlas refers to still exists. Resetting the
  // state then releases the texture, hides the overlay and drops the labels, and a later visible
  // Draw builds a new context.
  if (g.context) ImGui::DestroyContext(g.context);
  g = State();
}
}  // namespace DebugOverlay
