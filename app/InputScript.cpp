/*
 * Reads a JSON list of timed key and mouse button events and plays it into the input layer. Load
 * checks the entries and sorts them by time, Attach registers a handler for the input phase, and
 * on each call Feed moves the `_next` cursor over the entries that have come due. Load replaces
 * the list and rewinds the cursor only when the whole file has passed, so a failed load leaves the
 * earlier script in place. The handler captures `this`, so the object must not move or die while
 * attached.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodeNames.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
// Built by appending: the release compiler warns (wrongly) on a one-character string joined in front.
std::string Quoted(const std::string& text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '\'';
  q += text;
  q += '\'';
  return q;
}

std::string At(const std::string& path, const std::string& where, const std::string& what) {
  return "input script '" + path + "' " + where + ": " + what;
}
}  // namespace

bool InputScript::Load(const std::string& path, std::string& error) {
  nlohmann::ordered_json doc;
  // A file that can't be read or isn't JSON is named with the line and column by the reader.
  if (Status read = ReadJsonFile(path, doc); !read) {
    error = "input script: " + read.message;
    return false;
  }
  if (!doc.is_array()) {
    error = At(path, "at the top", "expected a list of key presses");
    return false;
  }
  std::vector<Entry> entries;
  for (size_t i = 0; i < doc.size(); i++) {
    const nlohmann::ordered_json& e = doc[i];
    // Messages count entries from 1, so doc[0] is "entry 1".
    const std::string where = "at entry " + std::to_string(i + 1);
    if (!e.is_object()) {
      error = At(path, where, "expected {\"time\": seconds, \"key\": name, \"down\": true or false}");
      return false;
    }
    // Refusing unknown members catches a misspelt optional one: "realTime" would otherwise be
    // dropped and the entry would silently run on game time.
    for (auto& [k, v] : e.items()) {
      (void)v;
      if (k != "time" && k != "key" && k != "down" && k != "x" && k != "y" && k != "realtime") {
        error = At(path, where, "unknown member '" + k + "'");
        return false;
      }
    }
    auto t = e.find("time");
    // The type is tested before the value is read, since get<double> throws on a string.
    if (t == e.end() || !t->is_number() || t->get<double>() < 0) {
      error = At(path, where, "\"time\" must be a number of seconds, 0 or more");
      return false;
    }
    auto k = e.find("key");
    if (k == e.end() || !k->is_string()) {
      error = At(path, where, "\"key\" must be a key name such as \"D\" or \"Space\"");
      return false;
    }
    const std::string name = k->get<std::string>();
    auto key = KeyCodeFromName(name);
    if (!key || *key == KeyCode::None) {
      error = At(path, where, "no key named " + Quoted(name));
      return false;
    }
    const bool mouse = *key == KeyCode::Mouse0 || *key == KeyCode::Mouse1 || *key == KeyCode::Mouse2;
    if (!mouse && !Input::IsKeyboardKey(*key)) {
      error = At(path, where, Quoted(name) + " is not a keyboard key");
      return false;
    }
    // A mouse button is pressed at a point given as fractions of the screen from its bottom left.
    Entry entry{t->get<double>(), *key, false};
    if (mouse) {
      auto x = e.find("x"), y = e.find("y");
      auto fraction = [](const nlohmann::ordered_json& v) {
        return v.is_number() && v.get<double>() >= 0.0 && v.get<double>() <= 1.0;
      };
      if (x == e.end() || y == e.end() || !fraction(*x) || !fraction(*y)) {
        error = At(path, where, Quoted(name) + " needs \"x\" and \"y\" from 0 to 1 (a point on the screen)");
        return false;
      }
      entry.mouse = true;
      entry.x = x->get<float>();
      entry.y = y->get<float>();
    } else if (e.contains("x") || e.contains("y")) {
      error = At(path, where, "\"x\" and \"y\" go with mouse buttons only");
      return false;
    }
    auto d = e.find("down");
    if (d == e.end() || !d->is_boolean()) {
      error = At(path, where, "\"down\" must be true or false");
      return false;
    }
    entry.down = d->get<bool>();
    if (auto r = e.find("realtime"); r != e.end()) {
      if (!r->is_boolean()) {
        error = At(path, where, "\"realtime\" must be true or false");
        return false;
      }
      entry.realtime = r->get<bool>();
    }
    entries.push_back(entry);
  }
  // Entries at one time keep the file's order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  _entries = std::move(entries);
  _next = 0;
  return true;
}

void InputScript::Attach() {
  // A handle of 0 means detached. Without this check a second call would overwrite the handle, and
  // the first handler could no longer be removed.
  if (_handler) return;
  _handler = FrameLoop::AddHandler(
      FramePhase::Input, [this] { Feed(); }, -200);
}

void InputScript::Detach() {
  // The destructor calls this too, so it must do nothing after an explicit Detach.
  if (!_handler) return;
  FrameLoop::RemoveHandler(_handler);
  _handler = 0;
}

void InputScript::Feed() {
  // Each entry waits on its own clock, in the file's time order.
  while (_next < _entries.size()) {
    const Entry& e = _entries[_next];
    // Stops at the first entry that isn't due; those behind it wait, whichever clock they use.
    // With game time at 1.0 and entries at 0.5, 1.0 and 1.5, the first two go out in this call and
    // `_next` stays on the third.
    if (e.time > (e.realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble())) break;
    if (e.mouse) {
      // The pointer moves before the button changes, so the press lands on the entry's point. The
      // screen size is read now and not at load, so the fractions fit the current size: x = 0.5 on
      // a width of 1280 is 640.
      Input::SimulateMouse(
          Vector2(e.x * static_cast<float>(Screen::width()), e.y * static_cast<float>(Screen::height())));
      // The button number is the distance from Mouse0, which needs the three key codes to be
      // consecutive: Mouse2 gives 2.
      Input::SimulateMouseButton(static_cast<int>(e.key) - static_cast<int>(KeyCode::Mouse0), e.down);
    } else {
      Input::InjectKey(e.key, e.down);
    }
    _next++;
  }
}
