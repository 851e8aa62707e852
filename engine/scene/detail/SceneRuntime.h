#pragma once
#include <cstddef>

class Behaviour;
class Component;
class GameObject;

// Runs the creation, enable and per-frame hooks of the components in loaded scenes.
class SceneRuntime {
 public:
  // Brings a subtree's hooks in line with its activity: awakens and enables components of active
  // objects in running scenes, disables those of inactive ones. Safe to call at any time.
  static void Refresh(GameObject* go);
  // Enable-flag change of one component.
  static void EnabledChanged(Component* c);
  // Disable and destroy hooks of a subtree (before it is deleted).
  static void Teardown(GameObject* go);
  static void Teardown(Component* c);
  // The component as a behaviour, or none. The passes above ask it of every component they build
  // or tear down, where a cast would cost more than the rest of the pass.
  static Behaviour* AsBehaviour(Component* c);

  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void BroadcastApplicationFocus(bool focus);
  static void BroadcastApplicationPause(bool paused);
  static void BroadcastApplicationQuit();

  // Behaviours registered for frame hooks (alive or awaiting removal).
  static size_t RegisteredCount();
  static void Reset();
};
