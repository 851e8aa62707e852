/*
 * Answers questions about keys by asking Input at the moment of the call, with nothing remembered
 * here. A modifier is expanded by AnyKeyOf into its physical keys, and the same expansion serves
 * held, pressed and released because the Input query is passed in as a function. The combination
 * queries are then built from the modifier and key queries.
 */
#include "core/input/Keyboard.h"

#include "engine/input/Input.h"
#include "mathlib/CollectionErrors.h"

namespace {
// Must match the number of ModifierKey values, which run from 0 (Shift) to 5 (Windows). A larger
// count would send AnyModifier into the out-of-range error; a smaller one would ignore the last
// modifiers.
constexpr int kModifierCount = 6;

template <class Pred>
bool AnyKeyOf(ModifierKey m, Pred&& state) {
  switch (m) {
    case ModifierKey::Shift: return state(KeyCode::LeftShift) || state(KeyCode::RightShift);
    case ModifierKey::Control: return state(KeyCode::LeftControl) || state(KeyCode::RightControl);
    case ModifierKey::Alt: return state(KeyCode::LeftAlt) || state(KeyCode::RightAlt);
    case ModifierKey::Command: return state(KeyCode::LeftCommand) || state(KeyCode::RightCommand);
    // Accepts the keys of both Control and Command, so in AnyModifier it adds nothing to those two
    // cases.
    case ModifierKey::ControlOrCommand:
      return state(KeyCode::LeftControl) || state(KeyCode::RightControl) || state(KeyCode::LeftCommand) ||
             state(KeyCode::RightCommand);
    case ModifierKey::Windows: return state(KeyCode::LeftWindows) || state(KeyCode::RightWindows);
  }
  // No value is returned after this call, so it must not come back.
  CollectionErrors::ArgumentOutOfRange("modifier");
}

template <class F>
bool AnyModifier(F&& f) {
  for (int i = 0; i < kModifierCount; i++)
    if (f(static_cast<ModifierKey>(i))) return true;
  return false;
}
}  // namespace

namespace Keyboard {
bool AnyKey() { return Input::anyKey(); }
bool AnyKeyDown() { return Input::anyKeyDown(); }
bool GetKey(KeyCode key) { return Input::GetKey(key); }
bool GetKeyDown(KeyCode key) { return Input::GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return Input::GetKeyUp(key); }

bool GetModifier(ModifierKey m) { return AnyKeyOf(m, Input::GetKey); }
bool GetModifierDown(ModifierKey m) { return AnyKeyOf(m, Input::GetKeyDown); }
// One side's release is enough, even if the other side's key stays down.
bool GetModifierUp(ModifierKey m) { return AnyKeyOf(m, Input::GetKeyUp); }
bool GetAnyModifier() { return AnyModifier(GetModifier); }
bool GetAnyModifierDown() { return AnyModifier(GetModifierDown); }
bool GetAnyModifierUp() { return AnyModifier(GetModifierUp); }

bool GetCombination(ModifierKey m, KeyCode key) { return GetModifier(m) && GetKey(key); }
bool GetCombinationDown(ModifierKey m, KeyCode key) { return GetModifier(m) && GetKeyDown(key); }
bool GetCombinationUp(ModifierKey m, KeyCode key) {
  // Either half may end the combination, but the other half must still be held in that frame.
  return (GetModifier(m) && GetKeyUp(key)) || (GetModifierUp(m) && GetKey(key));
}
// The modifiers are tested independently, so one key can satisfy both: Control with
// ControlOrCommand needs a single Control key.
bool GetCombination(ModifierKey m, ModifierKey m2, KeyCode key) {
  return GetModifier(m) && GetModifier(m2) && GetKey(key);
}
bool GetCombinationDown(ModifierKey m, ModifierKey m2, KeyCode key) {
  return GetModifier(m) && GetModifier(m2) && GetKeyDown(key);
}
bool GetCombinationUp(ModifierKey m, ModifierKey m2, KeyCode key) {
  // One case for each of the three parts being let go while the other two stay held.
  if (GetModifier(m) && GetModifier(m2) && GetKeyUp(key)) return true;
  if (GetModifierUp(m) && GetModifier(m2) && GetKey(key)) return true;
  return GetModifier(m) && GetModifierUp(m2) && GetKey(key);
}
}  // namespace Keyboard
