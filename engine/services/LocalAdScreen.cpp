/*
 * Draws the banners and the shown full-screen advert as plain panels with text, and turns a key,
 * mouse or touch press into closing that advert. HandleInput and Draw both return at once until
 * Attach has set the shared flag. They read the advert state afresh from the display and mediation
 * objects that Services holds, so nothing about an advert is remembered here between frames.
 */
#include "engine/services/LocalAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/services/Services.h"

namespace {
bool g_attached = false;

Color TextOn(Color background) { return background.grayscale() > 0.5f ? Color(0.1f, 0.1f, 0.1f) : Color::white; }
}  // namespace

void LocalAdScreen::HandleInput() {
  if (!g_attached) return;
  LocalAdDisplay& display = Services::AdDisplay();
  if (!display.ShownAdvert()) return;
  KeyCode press = KeyCode::None;
  if (Input::GetKeyDown(KeyCode::Escape)) press = KeyCode::Escape;
  // The loop ends at the first button found and is skipped when Escape was pressed, so at most one
  // press is consumed per call. The key code is an offset from Mouse0: b = 2 gives Mouse0 + 2.
  for (int b = 0; b < 3 && press == KeyCode::None; b++)
    if (Input::GetMouseButtonDown(b)) press = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b);
  bool tapped = false;
  for (const Touch& t : Input::touches()) tapped |= t.phase == TouchPhase::Began;
  if (press == KeyCode::None && !tapped) return;
  if (press != KeyCode::None) Input::ConsumePress(press);
  display.CloseShownAdvert();
}

void LocalAdScreen::Draw() {
  if (!g_attached || !RenderSystem::HasGL()) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  for (const LocalMediationSdk::Banner* b : Services::LocalMediation().VisibleBanners()) {
    // Nine percent of the height, kept within 20 to 90: a height of 720 gives 65, 1080 gives 97
    // and is cut to 90.
    float bh = std::clamp(std::round(h * 0.09f), 20.0f, 90.0f);
    // A width of zero or less means the full screen width; a wider banner is cut to the screen.
    float bw = b->width > 0 ? std::min(b->width, w) : w;
    float y = b->position == BannerPosition::TopCenter ? h - bh : 0.0f;
    const AdColor& own = b->backgroundColor;
    // Alpha only tells whether the banner has a colour of its own; the strip itself is drawn
    // opaque either way.
    Color c = own.a > 0 ? Color(own.r, own.g, own.b, 1.0f) : LocalAdScreen::kBannerColor;
    ScreenOverlay::AddPanel(Rect((w - bw) * 0.5f, y, bw, bh), c);
    ScreenOverlay::AddText("banner advert", Vector2(w * 0.5f, y + bh * 0.5f), static_cast<int>(bh * 0.45f), TextOn(c));
  }

  const LocalAdDisplay& display = Services::AdDisplay();
  const LocalAdDisplay::Advert* advert = display.ShownAdvert();
  if (!advert) return;
  ScreenOverlay::AddPanel(Rect(0, 0, w, h), LocalAdScreen::kPanelColor);
  // The texts stay clear of the middle of the screen.
  int title = std::max(10, static_cast<int>(h / 10));
  int small = std::max(8, static_cast<int>(h / 24));
  ScreenOverlay::AddText(std::string(AdFormatLabel(advert->format)) + " advert", Vector2(w * 0.5f, h * 0.58f), title,
                         Color::white, TextAnchor::LowerCenter);
  std::string hint = "press Esc or click to close";
  // A scripted advert gets no countdown. Otherwise the remaining time is rounded up and held at
  // zero: shown at 10.0 with a wait of 5.0, a clock of 12.3 leaves 2.7 and reads "reward in 3 s".
  if (advert->scripted) hint += "\n(scripted outcome)";
  else if (advert->format == AdFormat::Rewarded)
    hint += advert->rewardGranted ? "\nreward earned"
                                  : "\nreward in " +
                                        std::to_string(static_cast<int>(std::ceil(
                                            std::max(0.0, advert->shownAt + display.rewardAfter() - display.now())))) +
                                        " s";
  ScreenOverlay::AddText(hint, Vector2(w * 0.5f, h * 0.42f), small, Color::white, TextAnchor::UpperCenter);
}

void LocalAdScreen::Attach() {
  if (g_attached) return;
  Services::SetWindowPresent(true);
  g_attached = true;
}

void LocalAdScreen::Detach() {
  g_attached = false;
  Services::SetWindowPresent(false);
}

bool LocalAdScreen::IsAttached() { return g_attached; }
