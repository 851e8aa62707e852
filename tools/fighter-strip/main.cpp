// Renders the fighter as the game draws it into one PNG strip: a panel per moment of a short
// scripted run (standing, then the run clip), side-on, the camera on the torso.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
constexpr int kPanelWidth = 220;
constexpr int kPanelHeight = 300;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPhysicsStep = 0.008f;

// A moment to draw: the clip playing from `start` on, drawn at `time` (seconds of game time).
struct Moment {
  float time;
  const char* state;
};
const std::vector<Moment> kMoments = {
    {0.5f, "Idle"}, {3.0f, "Idle"}, {20.0f, "Idle"}, {20.15f, "Run"}, {20.3f, "Run"}, {20.45f, "Run"}, {20.6f, "Run"},
    {23.0f, "Idle"},
};

int Usage() {
  std::fprintf(stderr, "usage: fighter-strip [--template Templates/Characters/Humanoid] --out FILE.png\n");
  return 2;
}

void Scenery() {
  GameObject* floor = GameObject::Create("Floor");
  floor->SetLayer(8);
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->transform()->SetLocalScale(Vector3(80, 1, 6));
  floor->AddComponent<BoxCollider>();
  auto* look = floor->AddComponent<PrimitiveMesh>();
  look->color = Color(0.55f, 0.55f, 0.6f, 1);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(Vector3(0, 2, 1.5f));
  wall->transform()->SetLocalScale(Vector3(80, 4, 0.1f));
  wall->AddComponent<PrimitiveMesh>()->color = Color(0.85f, 0.83f, 0.78f, 1);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles(Vector3(40, -30, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
}
}  // namespace

int main(int argc, char** argv) {
  std::string templ = "Templates/Characters/Humanoid", out;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if ((a == "--template" || a == "--out") && i + 1 < argc) (a == "--out" ? out : templ) = argv[++i];
    else return Usage();
  }
  if (out.empty()) return Usage();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  RenderInit init;
  init.width = kPanelWidth;
  init.height = kPanelHeight;
  init.vsync = false;
  if (!RenderSystem::Init(init)) {
    std::fprintf(stderr, "fighter-strip: no offscreen drawing context\n");
    return 1;
  }
  Time::UseFrameClock(true);
  Time::SetFixedDeltaTime(kPhysicsStep);
  Scenery();
  GameObject* original = Resources::Load<GameObject>(templ);
  GameObject* root = original ? Instantiate(original, Vector3::zero, Quaternion::identity) : nullptr;
  CharacterPhysics* body = root ? root->GetComponent<CharacterPhysics>() : nullptr;
  if (!body || !body->Torso() || !body->animator) {
    std::fprintf(stderr, "fighter-strip: %s is not a fighter template\n", templ.c_str());
    return 1;
  }
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->backgroundColor = Color(0.3f, 0.33f, 0.4f, 1);
  camera->clearFlags = CameraClearFlags::SolidColor;

  Texture2D strip(kPanelWidth * static_cast<int>(kMoments.size()), kPanelHeight, TextureFormat::RGB24);
  float now = 0;
  for (size_t m = 0; m < kMoments.size(); m++) {
    body->animator->Play(kMoments[m].state);
    while (now + kFrame * 0.5f < kMoments[m].time) {
      const Vector3 at = body->Torso()->position();
      eye->transform()->SetPosition(Vector3(at.x, 1.05f, -4.2f));
      FrameLoop::RunFrame(kFrame);
      now += kFrame;
    }
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = RenderSystem::ReadScreenPixels(w, h);
    for (int y = 0; y < h && y < kPanelHeight; y++)
      for (int x = 0; x < w && x < kPanelWidth; x++) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        strip.SetPixel(static_cast<int>(m) * kPanelWidth + x, h - 1 - y, Color32(pixels[i], pixels[i + 1], pixels[i + 2], 255));
      }
    const Vector3 t = body->Torso()->position();
    std::printf("%5.2f s %-5s torso (%.3f, %.3f, %.3f)\n", kMoments[m].time, kMoments[m].state, t.x, t.y, t.z);
  }
  const bool written = WriteFileBytes(out, strip.EncodeToPNG());
  FrameLoop::ResetWorld();
  RenderSystem::Shutdown();
  if (!written) return 1;
  std::printf("-> %s\n", out.c_str());
  return 0;
}
