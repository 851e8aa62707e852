// Renders the fighter as the game draws it into one PNG strip: a panel per moment of a short run
// scripted through the keyboard (standing, running, stopping, jumping, landing), side-on, the
// camera on the torso. --reaction knockdown, fallover, getup-back, death, electric or fire draws instead what
// happens from 1 s: the tumble or the fall and the get-up, a get-up from the back, the death and the corpse,
// or an electrocution or a burning and the recovery; grow or shrink draws the fighter growing or shrinking by
// half for 3 s and returning to its size; push a push without a hit that it takes on its feet; shove draws the fighter
// running into an idle enemy, string three presses of the attack key beside one (punch, jab, kick), the camera between
// the two. --weapon NAME gives the fighter the move MovementStates/Fire<NAME> (Pistol, MachineGun, ...) and presses the
// attack key once with an enemy standing ahead, drawn every other frame so the flash and the tracer show.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/ResizePhysicsCharacter.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"

namespace {
// Cut from the middle of the game's screen.
constexpr int kPanelWidth = 300;
// Two fighters side by side need a wider cut.
constexpr int kPairPanelWidth = 480;
constexpr int kPanelHeight = 500;
constexpr float kFrame = 1.0f / 60.0f;
// The game's physics step; --step draws another.
constexpr float kPhysicsStep = 0.008f;

// The script: keys pressed and released at times, and the moments drawn (seconds of game time).
struct KeyEvent {
  float time;
  KeyCode key;
  bool down;
};
const std::vector<KeyEvent> kKeys = {
    {1.2f, KeyCode::D, true},  {2.3f, KeyCode::D, false}, {3.5f, KeyCode::W, true},
    {3.6f, KeyCode::W, false}, {5.5f, KeyCode::A, true},  {6.6f, KeyCode::A, false},
};
struct Moment {
  float time;
  const char* what;
};
const std::vector<Moment> kMoments = {
    {1.0f, "standing"}, {1.6f, "running"}, {1.75f, "running"},   {1.9f, "running"},  {2.05f, "running"},
    {3.0f, "stopped"},  {3.7f, "jumping"}, {3.9f, "in the air"}, {4.68f, "landing"}, {5.0f, "landed"},
    {5.65f, "turning"}, {6.1f, "running"}, {6.3f, "running"},    {8.0f, "stopped"},  {20.0f, "standing"},
};

const std::vector<Moment> kReactionMoments = {
    {0.9f, "standing"}, {1.1f, "hit"},     {1.3f, "falling"},  {1.6f, "falling"}, {2.0f, "down"},
    {2.5f, "down"},     {3.1f, "getting"}, {3.4f, "getting"},  {3.7f, "getting"}, {4.0f, "getting"},
    {4.5f, "up"},       {5.5f, "up"},      {7.0f, "standing"},
};
constexpr float kHitTime = 1.0f;
// --reaction push: the steps come within half a second.
const std::vector<Moment> kPushMoments = {
    {0.9f, "standing"},  {1.05f, "pushed"},  {1.1f, "stepping"}, {1.15f, "stepping"}, {1.2f, "stepping"},
    {1.25f, "stepping"}, {1.3f, "stepping"}, {1.4f, "stepping"}, {1.5f, "stepping"},  {1.6f, "stepping"},
    {1.8f, "back"},      {2.2f, "back"},     {3.0f, "standing"},
};

// --reaction shove and string: a second fighter, an idle enemy, stands ahead of the first.
const std::vector<KeyEvent> kShoveKeys = {{1.0f, KeyCode::D, true}, {2.6f, KeyCode::D, false}};
const std::vector<KeyEvent> kStringKeys = {
    {1.0f, KeyCode::Space, true},   {1.08f, KeyCode::Space, false}, {1.3f, KeyCode::Space, true},
    {1.38f, KeyCode::Space, false}, {1.6f, KeyCode::Space, true},   {1.68f, KeyCode::Space, false},
};
const std::vector<Moment> kShoveMoments = {
    {0.9f, "standing"}, {1.3f, "running"}, {1.5f, "contact"}, {1.65f, "shoved"}, {1.8f, "shoved"},
    {1.95f, "shoved"},  {2.1f, "shoved"},  {2.3f, "shoved"},  {2.6f, "shoved"},  {3.0f, "after"},
    {3.5f, "after"},    {4.5f, "after"},   {6.0f, "after"},
};
const std::vector<Moment> kStringMoments = {
    {0.9f, "ready"}, {1.1f, "punch"}, {1.2f, "punch"}, {1.35f, "jab"},  {1.45f, "jab"},
    {1.6f, "jab"},   {1.7f, "kick"},  {1.8f, "kick"},  {1.95f, "kick"}, {2.2f, "after"},
    {2.6f, "after"}, {3.2f, "after"}, {4.5f, "after"},
};
constexpr float kShoveGap = 2.0f;
constexpr float kStringGap = 0.75f;
// --weapon: one press, then every other frame while the shots fly.
const std::vector<KeyEvent> kWeaponKeys = {{1.0f, KeyCode::Space, true}, {1.08f, KeyCode::Space, false}};
constexpr float kWeaponGap = 2.2f;
constexpr int kWeaponPanelWidth = 640;

std::vector<Moment> WeaponMoments() {
  std::vector<Moment> m = {{0.9f, "ready"}};
  for (int i = 0; i < 26; i++) m.push_back({1.0f + static_cast<float>(i) * 2.0f * kFrame, "firing"});
  m.push_back({2.5f, "after"});
  return m;
}

// A move's name as the folder spells it: letters and digits only, so it stays a name in that folder.
bool IsMoveName(const std::string& s) {
  if (s.empty() || s.size() > 40) return false;
  for (char ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
  return true;
}

// The hit of --reaction: an uppercut that sends the fighter tumbling, a blow that takes its feet
// away (as leg correction does when the body is knocked off them), a get-up from the back, or a
// killing blow; or an electric or a fire hit.
void Hit(CharacterMovement* c, const std::string& reaction) {
  Rigidbody* torso = c->Torso();
  const bool kill = reaction == "death";
  const DamageType type = reaction == "electric" ? DamageType::Electric
                          : reaction == "fire"   ? DamageType::Fire
                                                 : DamageType::Melee;
  Damage d(nullptr, kill ? 1000.0f : 0.0f, type, torso, torso->worldCenterOfMass() + Vector3(0.1f, 0.6f, 0),
           Vector3(-4, kill ? 2 : 5, 0), nullptr, 0.0f, nullptr);
  if (kill && c->GetHealth()) {
    c->GetHealth()->TakeDamage(d);
  } else if (reaction == "push") {
    // A push without a hit, too small to knock it over: it should step, not slide.
    c->AddVelocityToAllBodies(Vector3(2.5f, 0, 0));
  } else if (reaction == "fallover") {
    c->TumbleFromStanding();
  } else if (reaction == "grow" || reaction == "shrink") {
    if (ResizePhysicsCharacter* r = c->ResizeCharacter()) r->Resize(reaction == "grow" ? 0.5f : -0.5f, 3);
  } else if (reaction == "getup-back") {
    // Laid flat on the back, at rest, and told to get up.
    c->GetCharacterPhysics()->TeleportToPosition(Quaternion::Euler(0, 0, 90),
                                                 Vector3(torso->worldCenterOfMass().x, 0.25f, 0), true);
    c->PlayMovementState(c->GetUpState().get(), true);
  } else {
    c->Hurt(d, false);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: fighter-strip [--template Templates/Characters/Hero] [--step SECONDS] "
               "[--reaction knockdown|fallover|getup-back|death|electric|fire|grow|shrink|push|shove|string] "
               "[--weapon Pistol|MachineGun|...] --out FILE.png\n");
  return 2;
}

GameObject* Block(const char* name, Vector3 at, Vector3 size, Color colour) {
  GameObject* go = Primitives::Create(PrimitiveType::Cube);
  go->SetName(name);
  go->transform()->SetPosition(at);
  go->transform()->SetLocalScale(size);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, colour));
  return go;
}

void Scenery() {
  GameObject* floor = Block("Floor", Vector3(0, -0.5f, 0), Vector3(80, 1, 6), Color(0.35f, 0.33f, 0.32f, 1));
  floor->SetLayer(LayerMasks::kGroundLayer);
  floor->AddComponent<BoxCollider>();
  Block("Wall", Vector3(0, 2, 1.5f), Vector3(80, 4, 0.1f), Color(0.55f, 0.6f, 0.62f, 1));
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles(Vector3(40, -30, 0));
  sun->AddComponent<Light>()->type = LightType::Directional;
}
}  // namespace

int main(int argc, char** argv) {
  std::string templ = "Templates/Characters/Hero", out, reaction, weapon;
  float step = kPhysicsStep;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if ((a == "--template" || a == "--out") && i + 1 < argc) {
      (a == "--out" ? out : templ) = argv[++i];
    } else if (a == "--reaction" && i + 1 < argc) {
      reaction = argv[++i];
      if (reaction != "knockdown" && reaction != "fallover" && reaction != "getup-back" && reaction != "death" &&
          reaction != "electric" && reaction != "fire" && reaction != "grow" && reaction != "shrink" &&
          reaction != "shove" && reaction != "string" && reaction != "push")
        return Usage();
    } else if (a == "--weapon" && i + 1 < argc) {
      weapon = argv[++i];
      if (!IsMoveName(weapon)) {
        std::fprintf(stderr, "fighter-strip: --weapon needs a move's name of letters and digits\n");
        return 2;
      }
    } else if (a == "--step" && i + 1 < argc) {
      char* end = nullptr;
      step = std::strtof(argv[++i], &end);
      if (*end || !(step >= 0.001f && step <= 0.05f)) {
        std::fprintf(stderr, "fighter-strip: --step needs seconds from 0.001 to 0.05\n");
        return 2;
      }
    } else {
      return Usage();
    }
  }
  if (out.empty() || (!weapon.empty() && !reaction.empty())) return Usage();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The game's own start-up, on the fixed frame step; keys reach the fighter as the keyboard's own
  // events, which the frame reads.
  EngineConfig config;
  config.fixedStep = true;
  config.seed = 1;
  config.launchEnabled = false;
  std::string error;
  if (Engine::Start(config, error) != Engine::StartResult::Started) {
    std::fprintf(stderr, "fighter-strip: %s\n", error.c_str());
    return 1;
  }
  GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 1;
  // The guns aim at the nearest enemy the units know of.
  if (!weapon.empty()) GameObject::Create("Units")->AddComponent<UnitManager>();
  Time::SetFixedDeltaTime(step);
  Scenery();
  GameObject* original = Resources::Load<GameObject>(templ);
  GameObject* root = original ? Instantiate(original, Vector3::zero, Quaternion::identity) : nullptr;
  CharacterPhysics* body = root ? root->GetComponent<CharacterPhysics>() : nullptr;
  if (!body || !body->Torso()) {
    std::fprintf(stderr, "fighter-strip: %s is not a fighter template\n", templ.c_str());
    return 1;
  }
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->backgroundColor = Color(0.3f, 0.33f, 0.4f, 1);
  camera->clearFlags = CameraClearFlags::SolidColor;

  if (!weapon.empty()) reaction = "weapon";
  const bool pair = reaction == "shove" || reaction == "string" || reaction == "weapon";
  const std::vector<Moment> weaponMoments = WeaponMoments();
  const std::vector<Moment>& moments = reaction == "weapon"   ? weaponMoments
                                       : reaction.empty()     ? kMoments
                                       : reaction == "shove"  ? kShoveMoments
                                       : reaction == "string" ? kStringMoments
                                       : reaction == "push"   ? kPushMoments
                                                              : kReactionMoments;
  const std::vector<KeyEvent> noKeys;
  const std::vector<KeyEvent>& keys = reaction.empty()       ? kKeys
                                      : reaction == "weapon" ? kWeaponKeys
                                      : reaction == "shove"  ? kShoveKeys
                                      : reaction == "string" ? kStringKeys
                                                             : noKeys;
  // Handles: a corpse is removed part-way through the death's strip.
  Ref<CharacterPhysics> fighter(body);
  Ref<CharacterMovement> character(root->GetComponent<CharacterMovement>());
  Ref<CharacterMovement> other;
  if (pair) {
    const float gap = reaction == "shove" ? kShoveGap : reaction == "weapon" ? kWeaponGap : kStringGap;
    GameObject* enemy = Resources::Load<GameObject>("Templates/Characters/Enemy");
    GameObject* copy = enemy ? Instantiate(enemy, Vector3(gap, 0, 0), Quaternion::identity) : nullptr;
    other = Ref<CharacterMovement>(copy ? copy->GetComponent<CharacterMovement>() : nullptr);
    // As tough as the Sandbox's first enemy, so the whole string lands on a living one.
    // A target lives through the whole burst.
    const float health = reaction == "weapon" ? 100.0f : 6.0f;
    if (Health* h = other ? other->GetHealth() : nullptr) {
      h->SetMaxHealth(health);
      h->SetCurrentHealth(health);
    }
    if (character && reaction == "string") {
      std::vector<Ref<CharacterMovementState>> moves;
      for (const char* m : {"MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"})
        moves.emplace_back(Resources::Load<CharacterMovementState>(m));
      character->AssignMoveList(std::make_shared<MoveListObject>(character->GetUnit(), moves));
    }
    if (character && reaction == "weapon") {
      Ref<CharacterMovementState> move(Resources::Load<CharacterMovementState>("MovementStates/Fire" + weapon));
      if (!move) {
        std::fprintf(stderr, "fighter-strip: no move MovementStates/Fire%s\n", weapon.c_str());
        return 1;
      }
      character->AssignMoveList(std::make_shared<MoveListObject>(character->GetUnit(), std::vector{move}));
    }
  }
  bool hit = reaction.empty() || pair || !character;
  Vector3 at = body->Torso()->position();
  const int panelWidth = reaction == "weapon" ? kWeaponPanelWidth : pair ? kPairPanelWidth : kPanelWidth;
  Texture2D strip(panelWidth * static_cast<int>(moments.size()), kPanelHeight, TextureFormat::RGB24);
  float now = 0;
  size_t nextKey = 0;
  for (size_t m = 0; m < moments.size(); m++) {
    while (now + kFrame * 0.5f < moments[m].time) {
      for (; nextKey < keys.size() && keys[nextKey].time <= now + kFrame * 0.5f; nextKey++)
        Input::InjectKey(keys[nextKey].key, keys[nextKey].down);
      if (!hit && now + kFrame * 0.5f >= kHitTime) {
        Hit(character.get(), reaction);
        hit = true;
      }
      if (fighter) at = fighter->Torso()->position();
      // Between the two, so both stay in the panel.
      if (fighter && other && other->Torso()) at = (at + other->Torso()->position()) * 0.5f;
      // Further back for a grown fighter, so it stays in the panel.
      eye->transform()->SetPosition(Vector3(at.x, std::max(1.05f, at.y + 0.1f), reaction == "grow" ? -6.3f : -4.2f));
      FrameLoop::RunFrame(kFrame);
      now += kFrame;
    }
    // The middle of the screen, where the camera holds the torso.
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = RenderSystem::ReadScreenPixels(w, h);
    const int x0 = (w - panelWidth) / 2, y0 = (h - kPanelHeight) / 2;
    for (int y = 0; y < kPanelHeight; y++)
      for (int x = 0; x < panelWidth; x++) {
        if (x0 + x < 0 || x0 + x >= w || y0 + y < 0 || y0 + y >= h) continue;
        const size_t i = (static_cast<size_t>(y0 + y) * w + (x0 + x)) * 4;
        strip.SetPixel(static_cast<int>(m) * panelWidth + x, kPanelHeight - 1 - y,
                       Color32(pixels[i], pixels[i + 1], pixels[i + 2], 255));
      }
    if (!fighter) {
      std::printf("%5.2f s %-10s gone\n", moments[m].time, moments[m].what);
      continue;
    }
    const Vector3 t = fighter->Torso()->position();
    const float up = fighter->Torso()->transform()->up().y;
    const CharacterMovementState* state = character ? character->CurrentMovementState() : nullptr;
    std::printf("%5.2f s %-10s torso (%.3f, %.3f, %.3f) up %.2f %s", moments[m].time, moments[m].what, t.x, t.y, t.z,
                up, state ? state->name().c_str() : "-");
    if (CharacterMovement* e = other.get(); e && e->Torso()) {
      const Vector3 p = e->Torso()->position();
      const CharacterMovementState* s = e->CurrentMovementState();
      std::printf(" | enemy (%.3f, %.3f) up %.2f hp %.0f %s", p.x, p.y, e->Torso()->transform()->up().y,
                  e->GetHealth() ? e->GetHealth()->CurrentHealth() : 0.0f, s ? s->name().c_str() : "-");
    }
    if (reaction == "weapon") {
      const auto shots = FindObjectsOfType<Projectile>();
      std::printf(" | flash %s shots %zu", GameObject::Find("Muzzle Flash(Clone)") ? "yes" : "no", shots.size());
    }
    std::printf("\n");
  }
  const bool written = WriteFileBytes(out, strip.EncodeToPNG());
  Engine::Shutdown();
  if (!written) return 1;
  std::printf("-> %s\n", out.c_str());
  return 0;
}
