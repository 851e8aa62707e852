// Materials authored as files, named by reference fields, and primitives that keep their colour in
// the mesh so their renderer can share a material.
#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {
class MaterialFileTest : public EngineTest {
 protected:
  TempDir dir;
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(dir / "Materials");
    std::filesystem::create_directories(dir / "Templates");
    ASSERT_TRUE(Resources::SetRoot(dir.path()));
  }
  void TearDown() override {
    Resources::SetRoot(Resources::DefaultRoot());
    EngineTest::TearDown();
  }
};

TEST_F(MaterialFileTest, AFileMaterialIsSharedByEveryReferenceAndSaysWhatItHolds) {
  TempDir::Write(dir / "Materials/Glow.json",
                 R"({"shader": "Unlit", "blendMode": "Additive", "renderQueue": 3,
                     "color": [0.5, 0.25, 1, 1], "emission": [0.1, 0.2, 0.3, 1]})");
  TempDir::Write(dir / "Templates/Lamp.json", R"({"$type": "GameObject", "name": "Lamp", "components": [
                     {"$type": "MeshRenderer", "materials": ["Materials/Glow"]}]})");
  Material* glow = Resources::Load<Material>("Materials/Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->name(), "Glow");
  EXPECT_EQ(glow->shader(), ShaderKind::Unlit);
  EXPECT_EQ(glow->blendMode(), BlendMode::Additive);
  EXPECT_EQ(glow->renderQueue(), 3);
  EXPECT_EQ(glow->color(), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(glow->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Resources::GetPath(glow), "Materials/Glow");

  GameObject* lamp = Instantiate(Resources::Load<GameObject>("Templates/Lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial().get(), glow) << "one material, not a copy";
}

TEST_F(MaterialFileTest, ABrokenOrMissingMaterialIsReportedAndNamesNothing) {
  TempDir::Write(dir / "Materials/Bad.json", R"({"shader": "Glossy", "colour": [1, 0, 0, 1]})");
  TempDir::Write(dir / "Materials/Torn.json", R"({"shader": )");
  TempDir::Write(dir / "Templates/Lamp.json", R"({"$type": "GameObject", "name": "Lamp", "components": [
                     {"$type": "MeshRenderer", "materials": ["Materials/Nothing"]}]})");
  LogCapture log;
  Material* bad = Resources::Load<Material>("Materials/Bad");
  ASSERT_NE(bad, nullptr) << "what can be read is kept";
  EXPECT_EQ(bad->shader(), ShaderKind::Lit);
  EXPECT_EQ(log.Count(LogLevel::Error, "Materials/Bad.json: colour: unknown field"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Materials/Bad.json: shader"), 1);
  EXPECT_EQ(Resources::Load<Material>("Materials/Torn"), nullptr);
  EXPECT_EQ(Resources::Load<Material>("Materials/Torn"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Materials/Torn.json:1:12: malformed json"), 1) << "once";
  GameObject* lamp = Instantiate(Resources::Load<GameObject>("Templates/Lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing asset 'Materials/Nothing'"), 1);
}

TEST_F(EngineTest, AVertexColouredPrimitiveKeepsItsColourUnderASharedWhiteMaterial) {
  GameObject* go = GameObject::Create("Tie");
  go->SetActive(false);
  PrimitiveMesh* p = go->AddComponent<PrimitiveMesh>();
  p->color = Color(0.75f, 0.1f, 0.12f, 1);
  p->vertexColor = true;
  go->SetActive(true);
  const Mesh* mesh = go->GetComponent<MeshFilter>()->sharedMesh().get();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->colors().size(), static_cast<size_t>(mesh->vertexCount()));
  EXPECT_EQ(mesh->colors()[0], p->color);
  EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial()->color(), Color::white);
}
}  // namespace
