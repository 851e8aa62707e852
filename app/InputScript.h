#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

// Timed key presses and releases in game time, read from a JSON list such as
//   [{"time": 0.5, "key": "D", "down": true}, {"time": 2.5, "key": "D", "down": false}]
// and fed through the input layer as the keyboard's own events, so scripted runs replay exactly. Mouse
// buttons ("Mouse0" left, "Mouse1" right, "Mouse2" middle) also name the point: "x" and "y".
class InputScript {
 public:
  struct Entry {
    double time = 0;
    KeyCode key = KeyCode::None;
    bool down = false;
    // Mouse buttons: pressed at (x, y), fractions of the screen from its bottom left.
    bool mouse = false;
    float x = 0, y = 0;
    // Timed in real seconds since the start ("realtime": true), so it still arrives while the game's
    // time stands still (a pause menu).
    bool realtime = false;
  };

  // Reads the script; on a bad file returns false with one line naming the file and the position.
  bool Load(const std::string& path, std::string& error);
  const std::vector<Entry>& Entries() const { return _entries; }

  // Feeds each frame, before the input layer reads its events, every entry due by the frame's game
  // time. The script must outlive the frames it feeds; Detach stops it.
  void Attach();
  void Detach();
  ~InputScript() { Detach(); }

 private:
  void Feed();
  std::vector<Entry> _entries;
  size_t _next = 0;
  uint64_t _handler = 0;
};
