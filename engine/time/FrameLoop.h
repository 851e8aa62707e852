#pragma once
#include <cstdint>
#include <functional>

// Where engine systems plug into a frame (engine/Engine.cpp plugs the engine's own). The order of
// one frame:
//   Input -> UI (the interface's event system) -> per physics step: FixedUpdate, PhysicsStep
//   handlers, fixed-step routines -> Update -> routines -> Animation -> LateUpdate -> UILayout
//   -> tweens -> Render -> Audio -> end-of-frame routines -> EndOfFrame -> deferred destruction
//   -> queued scene loads.
enum class FramePhase { Input, UI, PhysicsStep, Animation, UILayout, Render, Audio, EndOfFrame };

class FrameLoop {
 public:
  // Handlers of one phase run by `order`, then by registration.
  static uint64_t AddHandler(FramePhase phase, std::function<void()> handler, int order = 0);
  static void RemoveHandler(uint64_t id);

  // Runs one frame that took `realDeltaSeconds` of real time.
  static void RunFrame(float realDeltaSeconds);
  // Runs `frames` frames of `step` seconds each.
  static void RunFrames(int frames, float step = 1.0f / 60.0f);
  // Physics steps in the last frame.
  static int LastPhysicsSteps();

  // Scenes, objects, routines, tweens and clocks back to a clean start (tests). Handlers stay.
  static void ResetWorld();
};
