#pragma once

// An interface element that wants to know which player's cursor selects, leaves or presses it.
class IMultiplePlayerCursorHandler {
 public:
  virtual ~IMultiplePlayerCursorHandler() = default;
  virtual void OnSelect(int playerNumber) = 0;
  virtual void OnDeselect(int playerNumber) = 0;
  virtual void OnClick(int playerNumber) = 0;
};
