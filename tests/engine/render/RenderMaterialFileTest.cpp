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
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {
// Gives each test an empty scratch folder as the resource root, so paths such as "Materials/Glow"
// lead to files the test writes itself. Files are written before the first load that names them.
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
    // The root is shared by the whole process. It is put back here, before the TempDir member is
    // destroyed, so that later tests do not look for assets in this folder.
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
  // The file's "emission" field is read back under the shader property name "_EmissionColor".
  EXPECT_EQ(glow->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Resources::GetPath(glow), "Materials/Glow");

  GameObject* lamp = Instantiate(Resources::Load<GameObject>("Templates/Lamp"));
  ASSERT_NE(lamp, nullptr);
  // Comparing pointers matters here: an equal copy would pass a check by value, yet later changes
  // to the file's material would not reach the lamp.
  EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial().get(), glow) << "one material, not a copy";
}

TEST_F(MaterialFileTest, ABrokenOrMissingMaterialIsReportedAndNamesNothing) {
  // Two separate mistakes: a shader name that does not exist and a misspelt field. Each is
  // reported by itself, and the material still loads with the Lit shader in place of the unknown
  // one.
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
  // The second load must give null again without another report, so a broken file asked for
  // repeatedly does not flood the log.
  EXPECT_EQ(Resources::Load<Material>("Materials/Torn"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Materials/Torn.json:1:12: malformed json"), 1) << "once";
  GameObject* lamp = Instantiate(Resources::Load<GameObject>("Templates/Lamp"));
  ASSERT_NE(lamp, nullptr);
  // The renderer itself survives a missing material and is left with a null one, so code that
  // reads sharedMaterial() has to allow for that.
  EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing asset 'Materials/Nothing'"), 1);
}

// Mesh files hold a built-in shape in one vertex colour: a look swaps a part's mesh with one, and the
// mesh filter takes it by reference like a material.
TEST_F(MaterialFileTest, AMeshFileIsAColouredShapeSharedByEveryReference) {
  std::filesystem::create_directories(dir / "Meshes");
  TempDir::Write(dir / "Meshes/Glove.json", R"({"shape": "Cube", "color": [0.1, 0.2, 0.3, 1]})");
  TempDir::Write(dir / "Meshes/Odd.json", R"({"shape": "Teapot"})");
  TempDir::Write(dir / "Templates/Hand.json", R"({"$type": "GameObject", "name": "Hand", "components": [
                     {"$type": "MeshFilter", "mesh": "Meshes/Glove"}]})");
  LogCapture log;
  Mesh* glove = Resources::Load<Mesh>("Meshes/Glove");
  ASSERT_NE(glove, nullptr);
  EXPECT_EQ(glove->name(), "Glove");
  EXPECT_EQ(Resources::GetPath(glove), "Meshes/Glove");
  const Mesh* cube = Primitives::GetMesh(PrimitiveType::Cube).get();
  EXPECT_EQ(glove->vertexCount(), cube->vertexCount());
  // One colour for each vertex. This is an ASSERT because back() on an empty list below would be
  // undefined.
  ASSERT_EQ(glove->colors().size(), static_cast<size_t>(glove->vertexCount()));
  EXPECT_EQ(glove->colors().back(), Color(0.1f, 0.2f, 0.3f, 1));
  // The glove has the cube's shape but must be a mesh of its own: colouring the built-in cube in
  // place would tint every object that uses it.
  EXPECT_TRUE(cube->colors().empty()) << "the built-in cube is left white";
  GameObject* hand = Instantiate(Resources::Load<GameObject>("Templates/Hand"));
  ASSERT_NE(hand, nullptr);
  // As with materials, the filter must hold the loaded mesh itself, not a copy.
  EXPECT_EQ(hand->GetComponent<MeshFilter>()->sharedMesh().get(), glove);
  // An unknown shape is reported and the file keeps the default cube; a missing file is nothing.
  ASSERT_NE(Resources::Load<Mesh>("Meshes/Odd"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Meshes/Odd.json: shape"), 1);
  // Unlike the unknown shape, which still gives a usable mesh, a missing file gives null, so
  // callers must check.
  EXPECT_EQ(Resources::Load<Mesh>("Meshes/Nothing"), nullptr);
}

TEST_F(EngineTest, AVertexColouredPrimitiveKeepsItsColourUnderASharedWhiteMaterial) {
  GameObject* go = GameObject::Create("Tie");
  // The object is switched off while the component is added and filled in, so that colour and
  // vertexColor are both set by the time activation builds the mesh. Fields set after that point
  // could come too late.
  go->SetActive(false);
  PrimitiveMesh* p = go->AddComponent<PrimitiveMesh>();
  p->color = Color(0.75f, 0.1f, 0.12f, 1);
  p->vertexColor = true;
  go->SetActive(true);
  const Mesh* mesh = go->GetComponent<MeshFilter>()->sharedMesh().get();
  ASSERT_NE(mesh, nullptr);
  // Guards the read of colors()[0] below, and shows that the vertices carry the colour in full
  // number.
  ASSERT_EQ(mesh->colors().size(), static_cast<size_t>(mesh->vertexCount()));
  EXPECT_EQ(mesh->colors()[0], p->color);
  // The tint sits in the mesh alone. If the material carried it too, it could not be shared with
  // parts of another colour.
  EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial()->color(), Color::white);
}
}  // namespace
