#pragma once

// State that outlives a scene (a class's statics, a process-lifetime cache) registers how it goes
// back to its start, so that Engine::ResetForTests starts every test clean. A game class registers
// with CO_RESET_STATICS beside its CO_REGISTER (engine/base/TypeInfo.h).
namespace StaticReset {
using Hook = void (*)();
// Adds a hook; returns true so that a static initialiser can call it.
bool Register(Hook hook);
// Runs every registered hook, in registration order.
void RunAll();
}  // namespace StaticReset
