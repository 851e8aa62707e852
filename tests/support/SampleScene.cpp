/*
 * Fills a given scene with a fixed set of objects that covers the main drawing paths: directional
 * and point light, soft shadows, fog, lit materials, emission and 3D text. Objects are created
 * straight into that scene, but the fog goes into the static RenderSettings, which all scenes
 * share. Positions and colours are constants, so each call describes the same picture.
 */
#include "support/SampleScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace SampleScene {
// Nothing is cleared first: a second call on the same scene adds a second set of objects,
// including another camera tagged MainCamera.
void Build(Scene& scene) {
  GameObject* camObj = GameObject::Create("Main Camera", &scene);
  camObj->SetTag("MainCamera");
  // From 2.5 up and 9 back, the 10 degree downward pitch drops the line of sight by about 9 *
  // tan(10°) = 1.6, so it crosses z = 0 at a height of roughly 0.9, among the props.
  camObj->transform()->SetPosition(Vector3(0, 2.5f, -9));
  camObj->transform()->SetEulerAngles(Vector3(10, 0, 0));
  Camera* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 50;

  GameObject* sun = GameObject::Create("Sun", &scene);
  sun->transform()->SetEulerAngles(Vector3(50, -30, 0));
  Light* l = sun->AddComponent<Light>();
  l->type = LightType::Directional;
  l->color = Color(1.0f, 0.96f, 0.88f);
  l->intensity = 1.0f;
  l->shadows = LightShadows::Soft;

  GameObject* lamp = GameObject::Create("Lamp", &scene);
  // The range of 5 takes in the centres of the ball and the capsule, both about 2.4 away, and just
  // reaches the desk at about 4.4.
  lamp->transform()->SetPosition(Vector3(2.5f, 1.5f, -1.5f));
  Light* pl = lamp->AddComponent<Light>();
  pl->type = LightType::Point;
  pl->color = Color(1.0f, 0.6f, 0.2f);
  pl->intensity = 1.5f;
  pl->range = 5;

  // These values outlive the scene, so a later test that expects no fog has to reset
  // RenderSettings. The props stand about 9 to 10 units from the camera, nearer than the fog start
  // of 12.
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0.8f, 0.87f, 0.95f);
  RenderSettings::fogStartDistance = 12;
  RenderSettings::fogEndDistance = 40;

  GameObject* floor = Primitives::Create(PrimitiveType::Plane, &scene);
  floor->transform()->SetLocalScale(Vector3(4, 1, 4));
  floor->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color(0.55f, 0.55f, 0.6f)));

  GameObject* desk = Primitives::Create(PrimitiveType::Cube, &scene);
  desk->SetName("Desk");
  desk->transform()->SetPosition(Vector3(-1.5f, 0.5f, 0));
  desk->transform()->SetEulerAngles(Vector3(0, 25, 0));
  desk->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color(0.85f, 0.2f, 0.15f)));

  GameObject* ball = Primitives::Create(PrimitiveType::Sphere, &scene);
  ball->transform()->SetPosition(Vector3(0.6f, 0.5f, -0.5f));
  ball->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color(0.2f, 0.45f, 0.9f)));

  GameObject* worker = Primitives::Create(PrimitiveType::Capsule, &scene);
  worker->transform()->SetPosition(Vector3(2.2f, 1, 0.8f));
  // Unlike the other primitives, this one is recoloured through the material its renderer returns,
  // which also exercises setting a colour by property name.
  Material* wm = worker->GetComponent<MeshRenderer>()->material();
  wm->SetColor(Color(0.95f, 0.8f, 0.3f));
  wm->SetColor("_EmissionColor", Color(0.1f, 0.08f, 0.0f));

  GameObject* title = GameObject::Create("Title", &scene);
  title->transform()->SetPosition(Vector3(0, 3.2f, 1));
  TextMesh* text = title->AddComponent<TextMesh>();
  text->SetText("Corner Office");
  text->SetFontSize(48);
  text->SetCharacterSize(0.2f);
  text->SetAnchor(TextAnchor::MiddleCenter);
  text->SetAlignment(TextAlignment::Center);
  text->SetColor(Color(0.1f, 0.1f, 0.15f));
}
}  // namespace SampleScene
