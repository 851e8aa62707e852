// The menu scenes' small cameras: one slides a step sideways while its tracked object is past a
// mark and back when it returns; the other slides once, then asks for the scene wipe and fades
// its sound. And the tablet's wider view.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "presentation/CameraShiftMenu.h"
#include "presentation/CameraXZFollow.h"
#include "presentation/ScaleCameraNew.h"
#include "progression/DataManager.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class MenuCamerasTest : public EngineTest {
 protected:
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(0.05f);
  }
  Transform* tracked = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    tracked = GameObject::Create("Hero")->transform();
  }
};

TEST_F(MenuCamerasTest, TheFollowingCameraShiftsWhileTheTrackedObjectIsPastTheMark) {
  GameObject* camera = GameObject::Create("Camera");
  camera->transform()->SetPosition(Vector3(1, 2, -10));
  auto* follow = camera->AddComponent<CameraXZFollow>();
  Author(*follow, "_trackingTransform", tracked);
  Frames(1);
  struct Step {
    float trackedX;
    int frames;
    float cameraX;
  };
  // 8 units a second, 0.4 a frame: 12 units take 30 frames.
  for (const Step& s : std::vector<Step>{{5.9f, 10, 1}, {6.1f, 10, 5}, {6.1f, 20, 13}, {3.0f, 5, 11}, {3.0f, 40, 1}}) {
    tracked->SetPosition(Vector3(s.trackedX, 0, 0));
    Frames(s.frames);
    EXPECT_NEAR(camera->transform()->position().x, s.cameraX, 1e-3f) << "tracked at " << s.trackedX;
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2.0f);
  }
}

TEST_F(MenuCamerasTest, TheShiftingCameraSlidesOnceThenFadesItsSoundFromTheFollowingFrame) {
  GameObject* camera = GameObject::Create("Camera");
  camera->transform()->SetPosition(Vector3(0, 2, -10));
  auto* shift = camera->AddComponent<CameraShiftMenu>();
  AudioSource* audio = camera->AddComponent<AudioSource>();
  audio->SetVolume(1.0f);
  Author(*shift, "_trackingTransform", tracked);
  Author(*shift, "_audio", audio);
  Frames(1);
  // Past both marks at once: this frame only triggers the slide.
  tracked->SetPosition(Vector3(20, 0, 0));
  Frames(1);
  EXPECT_TRUE(shift->HasTriggered());
  EXPECT_FALSE(shift->HasFaded()) << "the fade waits for the next frame";
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.0f);
  Frames(1);
  EXPECT_TRUE(shift->HasFaded());
  EXPECT_NEAR(camera->transform()->position().x, 0.4f, 1e-4f);
  Frames(40);
  EXPECT_NEAR(camera->transform()->position().x, 12.0f, 1e-4f) << "one step, never further";
  EXPECT_NEAR(audio->volume(), 1.0f - 0.3f * 0.05f * 41, 1e-3f);
  // Coming back does not slide it again.
  tracked->SetPosition(Vector3(0, 0, 0));
  Frames(10);
  EXPECT_NEAR(camera->transform()->position().x, 12.0f, 1e-4f);
}

TEST_F(MenuCamerasTest, ATabletWidensTheView) {
  for (const char* model : {"iPad13,4", "Pixel 7"}) {
    Device::SetDeviceModel(model);
    GameObject* data = GameObject::Create("Data");
    data->AddComponent<DataManager>();
    Frames(1);
    GameObject* go = GameObject::Create("Camera");
    Camera* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    go->AddComponent<ScaleCameraNew>();
    Frames(1);
    EXPECT_NEAR(camera->fieldOfView, std::string(model).starts_with("iPad") ? 40.0f * 1.333f : 40.0f, 1e-4f) << model;
    Object::DestroyImmediate(go);
    Object::DestroyImmediate(data);
  }
  Device::SetDeviceModel("");
}
}  // namespace
