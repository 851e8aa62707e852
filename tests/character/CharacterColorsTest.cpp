// Faction materials and the emission effects of a character's colours, on a bodiless character with
// one renderer per tag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CharacterColors.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "support/CharacterColorsAccess.h"
#include "support/EngineTest.h"

namespace {
constexpr float kStep = 1.0f / 60.0f;

// Each call makes a separate material, so the tests can compare pointers to tell a faction's
// shared material from a copy that merely glows alike.
std::shared_ptr<Material> Mat(const std::string& name, Color emission) {
  auto m = Material::Create();
  m->SetName(name);
  m->SetColor("_EmissionColor", emission);
  return m;
}

// Reads the shared material because asking for material() would give the renderer a copy of its
// own and change what the tests observe.
Color Emission(MeshRenderer* r) { return r->sharedMaterial()->GetColor("_EmissionColor"); }

// Alpha is left out of the comparison; only the three colour channels have to match.
void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4f);
  EXPECT_NEAR(got.g, want.g, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
}

class CharacterColorsTest : public EngineTest {
 protected:
  const Color heroGlow{0.0f, 0.0f, 0.2f, 1.0f};
  const Color enemyGlow{0.3f, 0.0f, 0.0f, 1.0f};
  std::shared_ptr<Material> heroBody = Mat("HeroBody", heroGlow), heroTie = Mat("HeroTie", Color::blue),
                            heroGun = Mat("HeroGun", Color::black);
  std::shared_ptr<Material> enemyBody = Mat("EnemyBody", enemyGlow), enemyTie = Mat("EnemyTie", Color::red),
                            enemyGun = Mat("EnemyGun", Color::black);
  std::shared_ptr<Material> neutralBody = Mat("NeutralBody", Color::clear), badgeMaterial = Mat("Badge", Color::green);
  GameObject* root = nullptr;
  Unit* unit = nullptr;
  CharacterColors* colors = nullptr;
  MeshRenderer *body = nullptr, *tie = nullptr, *gun = nullptr, *badge = nullptr;

  // Needs root to exist already. The fresh material matches none of the fixture's, so a part
  // counts as dressed only if CharacterColors has dressed it.
  MeshRenderer* Part(const std::string& name, const std::string& tag) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(root->transform());
    o->SetTag(tag);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create());
    return r;
  }

  // The character is put together while inactive, so CharacterColors wakes with its faction,
  // materials and tagged parts all in place. Flashes run on real time, so the tests need that time
  // to advance with the stepped frames and not with the wall clock.
  void Build(FactionType faction, bool player = false) {
    Time::UseFrameClock(true);
    root = GameObject::Create("Character");
    root->SetActive(false);
    unit = root->AddComponent<Unit>();
    unit->AssignNewFaction(faction, 0.0f);
    if (player) root->AddComponent<PlayerInput>();
    colors = root->AddComponent<CharacterColors>();
    colors->SetHeroMaterial(heroBody);
    colors->SetHeroTieMaterial(heroTie);
    colors->SetHeroWeaponMaterial(heroGun);
    CharacterColorsAccess::EnemyMaterial(colors) = enemyBody;
    CharacterColorsAccess::EnemyTieMaterial(colors) = enemyTie;
    CharacterColorsAccess::EnemyWeaponMaterial(colors) = enemyGun;
    CharacterColorsAccess::NeutralMaterial(colors) = neutralBody;
    body = Part("Body", "Untagged");
    tie = Part("Tie", CharacterColors::kDecorationTag);
    gun = Part("Gun", CharacterColors::kWeaponTag);
    badge = Part("Badge", CharacterColors::kIgnoreTag);
    // Replaces the fresh material before activation, so any later change to an ignored renderer
    // shows as a different pointer or a glow that is not green.
    badge->SetSharedMaterial(badgeMaterial);
    root->SetActive(true);
    FrameLoop::RunFrame(kStep);  // the first frame assigns the faction set
  }

  // Runs whole frames until the summed time reaches the span. Rounding in the sum can add a frame:
  // 0.25 s takes 15 or 16. The tests therefore check on either side of a moment, not exactly at
  // it.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) FrameLoop::RunFrame(kStep);
  }
};

TEST_F(CharacterColorsTest, FirstFrameGivesEveryTaggedRendererItsFactionMaterial) {
  Build(FactionType::Enemy);
  EXPECT_EQ(body->sharedMaterial(), enemyBody);
  EXPECT_EQ(tie->sharedMaterial(), enemyTie);
  EXPECT_EQ(gun->sharedMaterial(), enemyGun);
  EXPECT_EQ(badge->sharedMaterial(), badgeMaterial);
  // The glow is remembered from the enemy body material; the later effects blend from this colour.
  ExpectColor(CharacterColorsAccess::EmissiveColor(colors), enemyGlow);
  EXPECT_EQ(CharacterColorsAccess::CurrentColor(colors), CharacterColorsAccess::EnemyColor(colors));
}

TEST_F(CharacterColorsTest, NewFactionShowsOnlyOnceTheFlashHasFaded) {
  Build(FactionType::Enemy);
  unit->AssignNewFaction(FactionType::Hero, 0.0f);  // re-assigns and flashes
  // No frame has run since the call, so the flash starts at its peak at once: white times 1.3,
  // brighter than plain white.
  ExpectColor(Emission(body), Color::white * 1.3f);
  // At 0.1 s the flash still hides the new faction; by 0.25 s in all it is over and the shared
  // hero materials are on.
  Run(0.1f);
  EXPECT_NE(body->sharedMaterial(), heroBody);
  EXPECT_NE(tie->sharedMaterial(), heroTie);
  Run(0.15f);
  EXPECT_EQ(body->sharedMaterial(), heroBody);
  EXPECT_EQ(tie->sharedMaterial(), heroTie);
}

TEST_F(CharacterColorsTest, FlashRunsOnRealTimeWhileTheCorpseFadeFollowsGameTime) {
  Build(FactionType::Enemy);
  // Game time stands still from here on while real time goes on, which separates the two clocks.
  Time::SetTimeScale(0.0f);
  colors->Flash();
  Run(0.25f);
  EXPECT_EQ(body->sharedMaterial(), enemyBody) << "a paused game still ends the flash";
  colors->Fade();
  Run(1.0f);
  // A paused second does not advance the fade, yet the colour already sits a fifth of the way to
  // the corpse grey. Red, for example, is 0.3 + (0.16 - 0.3) * 0.2 = 0.272.
  EXPECT_FLOAT_EQ(CharacterColorsAccess::FadeCounter(colors), 0.0f);
  ExpectColor(Emission(body), Color::Lerp(enemyGlow, Color(0.16f, 0.165f, 0.185f, 1.0f), 0.2f));
  Time::SetTimeScale(1.0f);
  // The fade is still running after 3 s of game time and must be done by 6.1 s.
  Run(3.0f);
  EXPECT_FALSE(colors->FinishedFading());
  Run(3.1f);
  EXPECT_TRUE(colors->FinishedFading());
  ExpectColor(Emission(body), Color(0.16f, 0.165f, 0.185f, 1.0f));
  ExpectColor(Emission(tie), Color(0.16f, 0.165f, 0.185f, 1.0f));
  ExpectColor(Emission(badge), Color::green);
}

TEST_F(CharacterColorsTest, DoubleDamageKeepsAHalfBlueGlowUntilTheMultiplierEnds) {
  auto* counter = GameObject::Create("Counter")->AddComponent<ComboCounter>();
  GameObject::Create("Combos")->AddComponent<ComboManager>()->comboCounters.emplace_back(counter);
  Build(FactionType::Hero, true);
  counter->SetDoubleDamageFor(3);
  colors->Flash();
  Run(1.0f);
  // The blue is (0.48, 0.96, 2.4) after scaling. Halfway from the hero glow (0, 0, 0.2) that gives
  // (0.24, 0.48, 1.3), held long after an ordinary flash would have ended.
  const Color blue = Color(0.2f, 0.4f, 1.0f, 1.0f) * 2.4f;
  ExpectColor(Emission(body), Color::Lerp(heroGlow, blue, 0.5f));
  // The glow sits on a copy, so the hero material shared with others keeps its own colour.
  EXPECT_NE(body->sharedMaterial(), heroBody);
  // Once the multiplier is gone, the shared material must be back within 0.15 s.
  counter->ResetDamageMultiplier();
  Run(0.15f);
  EXPECT_EQ(body->sharedMaterial(), heroBody);
}

TEST_F(CharacterColorsTest, WeaponAndIgnoredRenderersAreNeverFlashed) {
  Build(FactionType::Hero);
  Material* gunCopy = gun->material();  // a copy the weapon made of its own
  gunCopy->SetColor("_EmissionColor", Color::yellow);
  colors->Flash();
  ExpectColor(Emission(gun), Color::yellow);
  ExpectColor(Emission(badge), Color::green);
  Run(0.3f);
  // The pointer is compared, not the colour: handing the weapon the shared hero gun material again
  // would lose the changes made to its copy.
  EXPECT_EQ(gun->sharedMaterial().get(), gunCopy) << "a weapon keeps its copy after a flash";
  EXPECT_EQ(badge->sharedMaterial(), badgeMaterial);
  EXPECT_EQ(body->sharedMaterial(), heroBody);
}

TEST_F(CharacterColorsTest, GrowingGlowReachesFullWhiteAndTheNextFlashFadesIt) {
  Build(FactionType::Hero);
  colors->GrowBrighter();
  // A tenth of a second in, red lies strictly between the hero glow's 0 and the peak of 1.3; at
  // 0.3 s the growth is complete.
  Run(0.1f);
  const Color half = Emission(body);
  EXPECT_GT(half.r, heroGlow.r);
  EXPECT_LT(half.r, 1.3f);
  Run(0.2f);
  ExpectColor(Emission(body), Color::white * 1.3f);
  colors->Flash();
  EXPECT_FALSE(CharacterColorsAccess::GrowingBrighter(colors));
  // The glow fades back over as long as it grew.
  Run(0.2f);
  // The fade is unfinished at 0.2 s and over by 0.35 s.
  EXPECT_NE(body->sharedMaterial(), heroBody);
  Run(0.15f);
  EXPECT_EQ(body->sharedMaterial(), heroBody);
}

TEST_F(CharacterColorsTest, SetupColorsDressesAHeldObjectByTag) {
  Build(FactionType::Enemy);
  GameObject* held = GameObject::Create("Stapler");
  held->SetTag(CharacterColors::kWeaponTag);
  auto* r = held->AddComponent<MeshRenderer>();
  GameObject* sticker = GameObject::Create("Sticker");
  sticker->transform()->SetParent(held->transform());
  sticker->SetTag(CharacterColors::kIgnoreTag);
  auto* s = sticker->AddComponent<MeshRenderer>();
  s->SetSharedMaterial(badgeMaterial);
  // The held object is not a child of the character, so it is dressed only through this call,
  // which also reaches its children and goes by each one's own tag.
  colors->SetupColors(held);
  EXPECT_EQ(r->sharedMaterial(), enemyGun);
  EXPECT_EQ(s->sharedMaterial(), badgeMaterial);
  // Holding nothing is allowed; the call only has to return.
  colors->SetupColors(nullptr);
}
}  // namespace
