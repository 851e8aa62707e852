#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

// Scene tests on a fresh physics world with the game's settings, at a 50 Hz step.
class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::SetFixedDeltaTime(0.02f);
  }

  static GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, float mass = 0, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(size);
    if (mass > 0) go->AddComponent<Rigidbody>()->SetMass(mass);
    return go;
  }
  static GameObject* Ball(const std::string& name, Vector3 pos, float radius, float mass = 0, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    if (mass > 0) go->AddComponent<Rigidbody>()->SetMass(mass);
    return go;
  }
  // A static floor whose top face is at y = 0.
  static GameObject* Floor(int layer = 0) { return Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 0, layer); }
  static void Steps(int n) {
    for (int i = 0; i < n; i++) Physics::Simulate(Time::fixedDeltaTime());
  }
  // From a reset world, `count` boxes dropped onto each other a little off centre, so they topple
  // and keep touching in changing pairs, stepped `steps` frames at 125 Hz; every box's end pose.
  // With `piles` above one, the boxes go in turn to that many heaps 3 m apart. `afterReset` runs
  // on the fresh world before anything is built.
  static std::vector<float> HeapOfBoxes(int count, float offset, int steps, int piles = 1,
                                        const std::function<void()>& afterReset = {});
  static bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  }
};

// Records the contact hooks it receives, as "Enter:Other" etc.
class ContactRecorder : public Behaviour {
  CO_OBJECT(ContactRecorder, Behaviour)
 public:
  std::vector<std::string> log;
  std::vector<Collision> enters;
  void OnCollisionEnter(const Collision& c) override {
    log.push_back("Enter:" + c.gameObject()->name());
    enters.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { Add("Stay:" + c.gameObject()->name()); }
  void OnCollisionExit(const Collision& c) override { log.push_back("Exit:" + c.gameObject()->name()); }
  void OnTriggerEnter(Collider* c) override { log.push_back("TriggerEnter:" + c->gameObject()->name()); }
  void OnTriggerStay(Collider* c) override { Add("TriggerStay:" + c->gameObject()->name()); }
  void OnTriggerExit(Collider* c) override { log.push_back("TriggerExit:" + c->gameObject()->name()); }

 private:
  // Consecutive stays collapse into one entry.
  void Add(const std::string& s) {
    if (log.empty() || log.back() != s) log.push_back(s);
  }
};
