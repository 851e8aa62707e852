/*
 * Builds the table of named states that an animator plays, either from code through AddState or
 * from JSON through Parse. Parse checks the document's structure first, then loads each state's
 * clip and hands it to AddState, which applies the last checks on the clip itself. Structural
 * errors return null with the error text set, while a clip that cannot be used costs only its own
 * state.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/base/Debug.h"

using json = nlohmann::ordered_json;

CO_REGISTER(AnimatorController, Object) {}

void AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed) {
  // Clips built in code skip the file checks; the animator relies on these.
  bool usable = clip && clip->length > 0.0f && std::isfinite(clip->length) && std::isfinite(speed);
  // Tracks are read only once clip is known to be non-null. The length must be above zero because
  // the animator divides by it and wraps time with it. A clip without tracks passes.
  if (usable)
    for (auto& track : clip->tracks) usable = usable && !track.keys.empty();
  if (!usable) {
    Debug::LogError("anim: controller '" + name() + "': state '" + stateName + "' needs a clip with a length and keys");
    return;
  }
  for (auto& s : _states)
    if (s.name == stateName) {
      // Adding a name again replaces clip and speed in place, so names stay unique and the state
      // keeps its position. A rejected clip returned earlier and leaves an existing state as it
      // was.
      s.clip = std::move(clip);
      s.speed = speed;
      return;
    }
  _states.push_back(State{std::move(stateName), std::move(clip), speed});
}

// The pointer goes into the state vector, so a later AddState that makes the vector grow
// invalidates it.
const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
  for (auto& s : _states)
    if (s.name == stateName) return &s;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& jsonText,
                                                              const std::string& controllerName, std::string& error) {
  error.clear();
  // Returning nullptr lets each check set the error and leave Parse in one statement, as it
  // converts to an empty shared_ptr.
  auto fail = [&](const std::string& what) {
    error = "controller '" + controllerName + "': " + what;
    return nullptr;
  };
  json doc;
  if (Status parsed = JsonFields::Parse(jsonText, "line", doc); !parsed)
    return fail("not valid JSON at " + parsed.message);
  if (!doc.is_object()) return fail("top level must be an object");
  auto states = doc.find("states");
  if (states == doc.end() || !states->is_object()) return fail("\"states\" must be an object of state names");
  for (auto& [key, value] : doc.items())
    if (key != "states") return fail("unknown key '" + key + "'");

  auto controller = std::make_shared<AnimatorController>();
  controller->SetName(controllerName);
  // The ordered JSON type keeps keys in file order, so states are added in the order they are
  // written.
  for (auto& [stateName, state] : states->items()) {
    if (stateName.empty()) return fail("a state needs a name");
    if (!state.is_object()) return fail("state '" + stateName + "' must be an object");
    auto clip = state.find("clip");
    if (clip == state.end() || !clip->is_string()) return fail("state '" + stateName + "' needs a \"clip\" path");
    float speed = 1.0f;
    if (auto sp = state.find("speed"); sp != state.end()) {
      // Finiteness is tested after narrowing to float, so 1e39, which fits a double, is refused.
      if (!sp->is_number() || !std::isfinite(sp->get<float>()))
        return fail("state '" + stateName + "': \"speed\" must be a number");
      speed = sp->get<float>();
    }
    for (auto& [key, value] : state.items())
      if (key != "clip" && key != "speed") return fail("state '" + stateName + "': unknown key '" + key + "'");
    auto loaded = AnimationAssets::LoadClip(clip->get<std::string>());
    if (!loaded) {
      Debug::LogError("anim: controller '" + controllerName + "': state '" + stateName +
                      "' left out, its clip did not load");
      continue;
    }
    // AddState can still reject the loaded clip, so the finished controller may hold fewer states
    // than the file lists, or none.
    controller->AddState(stateName, std::move(loaded), speed);
  }
  return controller;
}
