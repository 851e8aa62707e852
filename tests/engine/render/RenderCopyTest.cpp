/*
 * Builds one object carrying many render components, copies it with Instantiate and compares the
 * copy field by field. Plain values have to match, while the material and mesh are compared by
 * identity, since both objects should point at the same ones. The last step gives the copy its own
 * material and checks that the original is untouched; it has to come last, because it ends the
 * sharing tested before it.
 */
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

// Copies of objects built in code keep every render setting; shared materials and meshes stay
// shared (one material, not a copy each).
TEST_F(EngineTest, RenderComponentsSurviveInstantiate) {
  auto shared = Material::Create(ShaderKind::Unlit, Color::red);
  GameObject* go = Primitives::Create(PrimitiveType::Sphere);
  MeshRenderer* mr = go->GetComponent<MeshRenderer>();
  mr->SetSharedMaterial(shared);
  mr->SetShadowCastingMode(ShadowCastingMode::Off);
  Camera* cam = go->AddComponent<Camera>();
  cam->fieldOfView = 33;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->cullingMask = 5;
  Light* light = go->AddComponent<Light>();
  light->type = LightType::Directional;
  light->range = 7;
  TextMesh* text = go->AddComponent<TextMesh>();
  text->SetText("Promoted!");
  text->SetAnchor(TextAnchor::LowerRight);
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();
  ps->main.startSize = 0.3f;
  ps->emission.enabled = false;
  ps->shape.shape = ParticleShape::Box;
  // One blue key at 0.5 and one alpha key of 0.25 at 0. With a single key of each kind the
  // gradient is the same everywhere, which is why Evaluate(1) further down gives (0, 0, 1, 0.25).
  ps->colorOverLifetime.color.SetKeys({{Color::blue, 0.5f}}, {{0.25f, 0}});
  TrailRenderer* trail = go->AddComponent<TrailRenderer>();
  trail->startWidth = 0.05f;

  GameObject* copy = Instantiate(go);
  ASSERT_NE(copy, go);
  auto* cmr = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(cmr->sharedMaterial(), shared);
  EXPECT_EQ(cmr->shadowCastingMode(), ShadowCastingMode::Off);
  // The sphere came from Primitives, so the copy must hold the very mesh that GetMesh hands out,
  // not an equal one.
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), Primitives::GetMesh(PrimitiveType::Sphere));
  auto* ccam = copy->GetComponent<Camera>();
  EXPECT_EQ(ccam->fieldOfView, 33);
  EXPECT_EQ(ccam->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(ccam->cullingMask, 5);
  EXPECT_EQ(copy->GetComponent<Light>()->type, LightType::Directional);
  EXPECT_EQ(copy->GetComponent<Light>()->range, 7);
  EXPECT_EQ(copy->GetComponent<TextMesh>()->text(), "Promoted!");
  EXPECT_EQ(copy->GetComponent<TextMesh>()->anchor(), TextAnchor::LowerRight);
  auto* cps = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(cps->main.startSize, 0.3f);
  EXPECT_FALSE(cps->emission.enabled);
  EXPECT_EQ(cps->shape.shape, ParticleShape::Box);
  EXPECT_EQ(cps->colorOverLifetime.color.Evaluate(1), Color(0, 0, 1, 0.25f));
  EXPECT_EQ(copy->GetComponent<TrailRenderer>()->startWidth, 0.05f);

  // The copy's own material is made on demand and leaves the shared one alone.
  cmr->material()->SetColor(Color::green);
  // Had material() returned the shared one, SetColor would have turned this green as well as the
  // original sphere.
  EXPECT_EQ(shared->color(), Color::red);
  EXPECT_EQ(mr->sharedMaterial(), shared);
}
