// clip-preview: draws a clip's skeleton from the side at N times into one PNG strip.
//   clip-preview CLIP [--skeleton PATH] [--frames N] [--out FILE]
// CLIP and PATH are asset paths ("Animations/Clips/PunchRight") or .json files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonDefinition.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tools/clip-preview/StripCanvas.h"

namespace {
constexpr int kPanelWidth = 180;
constexpr int kPanelHeight = 250;
constexpr float kPixelsPerMetre = 90.0f;
// World height 0 falls on row 205; at 90 pixels per metre a point 2 m up falls on row 25.
constexpr int kGroundY = kPanelHeight - 45;
const StripCanvas::Rgb kBackground{246, 244, 238};
const StripCanvas::Rgb kGround{170, 165, 155};
const StripCanvas::Rgb kFarSide{150, 172, 222};
const StripCanvas::Rgb kMiddle{45, 45, 50};
const StripCanvas::Rgb kNearSide{205, 65, 50};
const StripCanvas::Rgb kEvent{240, 150, 20};

int Usage() {
  std::fprintf(stderr, "usage: clip-preview CLIP [--skeleton PATH] [--frames N] [--out FILE]\n");
  return 2;
}

std::string ReadText(const std::string& path) {
  std::string text;
  Files::ReadAllText(path, text);
  return text;
}

// A .json file that exists is read directly; anything else is an asset path.
std::shared_ptr<const AnimationClip> LoadClip(const std::string& arg, std::string& error) {
  // A .json name that doesn't exist isn't refused here; it goes on to the asset lookup, which then
  // supplies the error.
  if (arg.ends_with(".json") && std::filesystem::exists(arg)) return AnimationClip::LoadFile(arg, error);
  auto clip = AnimationAssets::LoadClip(arg);
  if (!clip) error = "cannot load clip '" + arg + "' (see the log above)";
  return clip;
}

std::shared_ptr<const SkeletonDefinition> LoadSkeleton(const std::string& arg, std::string& error) {
  if (arg.ends_with(".json") && std::filesystem::exists(arg)) {
    std::string text = ReadText(arg);
    // The file's name without folder or extension goes along with the text: "rigs/Biped.json"
    // passes "Biped".
    return SkeletonDefinition::Parse(text, std::filesystem::path(arg).stem().string(), error);
  }
  auto skeleton = AnimationAssets::LoadSkeleton(arg);
  if (!skeleton) error = "cannot load skeleton '" + arg + "' (see the log above)";
  return skeleton;
}

// Sorts bones by a case-sensitive name prefix. DrawPanel also uses the returned colour to decide
// in which pass a bone is drawn.
StripCanvas::Rgb SideColour(const std::string& bone) {
  // Seen from the front of the play plane a fighter facing +x shows its right side.
  if (bone.starts_with("Left")) return kFarSide;
  if (bone.starts_with("Right")) return kNearSide;
  return kMiddle;
}

// Draws one frame into its own column of the strip. The pose is read from the animator's bones as
// they stand, so the caller must have evaluated it for this moment; time only places the marker on
// the time line.
void DrawPanel(StripCanvas& canvas, int panel, Animator& animator, const SkeletonDefinition& skeleton,
               const AnimationClip& clip, float time) {
  float ox = panel * kPanelWidth + kPanelWidth * 0.5f;
  // World x = 0 sits at the panel's centre, column 90 in the first one. Dropping z gives the side
  // view, and height is subtracted because image rows count downwards.
  auto px = [&](Vector3 p) { return ox + p.x * kPixelsPerMetre; };
  auto py = [&](Vector3 p) { return kGroundY - p.y * kPixelsPerMetre; };
  canvas.FillRect(panel * kPanelWidth, kGroundY, kPanelWidth, 2, kGround);
  if (panel > 0) canvas.FillRect(panel * kPanelWidth, 0, 1, kPanelHeight, kGround);

  // Far side first so the near side is drawn over it.
  for (auto side : {kFarSide, kMiddle, kNearSide}) {
    for (auto& bone : skeleton.bones) {
      StripCanvas::Rgb c = SideColour(bone.name);
      // The colour serves as the key for the side, so the three side colours must differ from each
      // other: two equal ones would draw their bones in both passes.
      if (c.r != side.r || c.g != side.g || c.b != side.b) continue;
      Transform* t = animator.FindBone(bone.name);
      if (!t) continue;
      Vector3 at = t->position();
      // A negative parent marks a root bone, which has no line leading to it.
      if (bone.parent >= 0) {
        Vector3 from = animator.FindBone(skeleton.bones[bone.parent].name)->position();
        canvas.Line(px(from), py(from), px(at), py(at), 5.0f, c);
      }
      // The tip is given in the bone's own space, so TransformPoint carries the bone's rotation
      // into it. A zero tip adds nothing beyond the joint.
      if (bone.tip != Vector3::zero) {
        Vector3 tip = t->TransformPoint(bone.tip);
        if (bone.name == "Head") {
          // The head is a disc centred halfway to its tip, 0.13 m or 11.7 pixels in radius,
          // instead of a line.
          Vector3 mid = t->TransformPoint(bone.tip * 0.5f);
          canvas.Dot(px(mid), py(mid), 0.13f * kPixelsPerMetre, c);
        } else {
          canvas.Line(px(at), py(at), px(tip), py(tip), 5.0f, c);
        }
      }
      // The white joint comes after this bone's own lines so that they don't cover it.
      canvas.Dot(px(at), py(at), 3.5f, {255, 255, 255});
    }
  }

  // Time line: the clip's length across the panel, event ticks, and where this frame is.
  int x0 = panel * kPanelWidth + 12, x1 = (panel + 1) * kPanelWidth - 12, y = kPanelHeight - 22;
  canvas.FillRect(x0, y, x1 - x0, 3, kGround);
  for (auto& e : clip.events) {
    // In the first panel the line runs from column 12 to 168, so an event a quarter of the way
    // through the clip lands at 12 + 39 = 51.
    int ex = x0 + static_cast<int>((x1 - x0) * (e.time / clip.length));
    canvas.FillRect(ex - 1, y - 6, 3, 15, kEvent);
  }
  int tx = x0 + static_cast<int>((x1 - x0) * (time / clip.length));
  canvas.Dot(static_cast<float>(tx), y + 1.5f, 5.0f, kMiddle);
}
}  // namespace

int main(int argc, char** argv) {
  std::string clipArg, skeletonArg = "Animations/Skeletons/Humanoid", out;
  int frames = 8;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // Takes the next argument by moving i on, so each call uses one up; null means the command
    // line has ended.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else if (a == "--skeleton") {
      const char* v = value();
      if (!v) return Usage();
      skeletonArg = v;
    } else if (a == "--frames") {
      const char* v = value();
      char* end = nullptr;
      long n = v ? std::strtol(v, &end, 10) : 0;
      // v is tested first because end stays null when there is no value. "8x" fails on *end, and
      // an empty value parses as 0 and fails the range.
      if (!v || *end || n < 1 || n > 64) {
        std::fprintf(stderr, "clip-preview: --frames needs a whole number from 1 to 64\n");
        return 2;
      }
      frames = static_cast<int>(n);
    } else if (a == "--out") {
      const char* v = value();
      if (!v) return Usage();
      out = v;
    } else if (!a.starts_with("--") && clipArg.empty()) {
      clipArg = a;
    } else {
      std::fprintf(stderr, "clip-preview: unknown argument '%s'\n", a.c_str());
      return Usage();
    }
  }
  if (clipArg.empty()) return Usage();

  std::string error;
  auto clip = LoadClip(clipArg, error);
  if (!clip) {
    std::fprintf(stderr, "clip-preview: %s\n", error.c_str());
    return 1;
  }
  auto skeleton = LoadSkeleton(skeletonArg, error);
  if (!skeleton) {
    std::fprintf(stderr, "clip-preview: %s\n", error.c_str());
    return 1;
  }
  if (out.empty()) out = clip->name + ".png";

  // The real animator on a skeleton in a scene that runs no hooks, sampled without events.
  auto scene = Scene::CreateDetached("clip-preview");
  GameObject* rig = GameObject::Create("Rig", scene.get());
  skeleton->Instantiate(rig->transform());
  auto controller = std::make_shared<AnimatorController>();
  // The state is registered under the clip's own name, the same name Play is given in the loop
  // below.
  controller->AddState(clip->name, clip);
  auto* animator = rig->AddComponent<Animator>();
  animator->SetController(controller);

  // One panel per frame, side by side: the default 8 frames make a strip 1440 pixels wide, and the
  // limit of 64 makes 11520.
  StripCanvas canvas(kPanelWidth * frames, kPanelHeight, kBackground);
  for (int f = 0; f < frames; f++) {
    // A loop's last frame would repeat its first; a one-shot shows its end.
    float span =
        clip->loop ? static_cast<float>(f) / frames : (frames > 1 ? static_cast<float>(f) / (frames - 1) : 0.0f);
    // With 8 frames a loop is sampled at 0, 1/8 up to 7/8 of its length, and a one-shot at 0, 1/7
    // up to 1. A single frame shows the start, which also avoids dividing by zero.
    animator->Play(clip->name, 0, span);
    // A step of zero poses the bones at the moment Play has just set, and must come before
    // DrawPanel reads them.
    animator->Evaluate(0.0f);
    DrawPanel(canvas, f, *animator, *skeleton, *clip, span * clip->length);
  }
  // The file is written once, after the last panel. Failing to load or write ends with 1, a bad
  // argument with 2.
  if (!canvas.WritePng(out)) {
    std::fprintf(stderr, "clip-preview: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %.3f s, %s, %zu tracks, %zu events -> %s\n", clip->name.c_str(), clip->length,
              clip->loop ? "loop" : "one-shot", clip->tracks.size(), clip->events.size(), out.c_str());
  for (auto& e : clip->events) std::printf("  %.3f %s\n", e.time, e.handler.c_str());
  return 0;
}
