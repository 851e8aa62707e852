#pragma once
#include "engine/input/KeyCode.h"

// A modifier that counts on either side of the keyboard.
enum class ModifierKey { Shift, Control, Alt, Command, ControlOrCommand, Windows };

// Keys, modifiers and key combinations of this frame.
namespace Keyboard {
bool AnyKey();
bool AnyKeyDown();
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// Any of the modifier's keys held, pressed or released this frame. A value outside the six
// modifiers raises an argument-out-of-range error naming "modifier".
bool GetModifier(ModifierKey modifier);
bool GetModifierDown(ModifierKey modifier);
bool GetModifierUp(ModifierKey modifier);
bool GetAnyModifier();
bool GetAnyModifierDown();
bool GetAnyModifierUp();
bool GetCombination(ModifierKey modifier, KeyCode key);
// The key pressed while the modifier is held (not the modifier pressed while the key is held).
bool GetCombinationDown(ModifierKey modifier, KeyCode key);
// The combination ends: the key released with the modifier held, or the modifier released
// with the key held.
bool GetCombinationUp(ModifierKey modifier, KeyCode key);
bool GetCombination(ModifierKey modifier, ModifierKey secondModifier, KeyCode key);
bool GetCombinationDown(ModifierKey modifier, ModifierKey secondModifier, KeyCode key);
bool GetCombinationUp(ModifierKey modifier, ModifierKey secondModifier, KeyCode key);
}  // namespace Keyboard
