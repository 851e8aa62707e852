/*
 * Parses clips from JSON and samples their rotations and root offsets at a given time. Parse
 * checks the whole document and regroups its poses, which are listed by time, into one key list
 * per bone, plus root keys and sorted events. SampleTrack and SampleRoot then use Bracket to find
 * the two keys around a time and blend between them. Sampling does no checks of its own on key
 * order, so it relies on the order Parse enforces.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include <sstream>
#include "engine/assets/JsonFields.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Files.h"

using json = nlohmann::ordered_json;

namespace {
// Finds the pair of keys around t and the blend between them. Keys are sorted; `length` > 0.
template <class Key>
void Bracket(const std::vector<Key>& keys, float t, float length, bool loop, const Key*& a, const Key*& b, float& s) {
  // `keys` must not be empty. When `a` and `b` come back equal, the callers take that key as it is
  // and skip the blend.
  const Key& first = keys.front();
  const Key& last = keys.back();
  if (keys.size() == 1) {
    a = b = &first;
    s = 0.0f;
    return;
  }
  if (t < first.time || t >= last.time) {
    if (!loop) {
      a = b = (t < first.time) ? &first : &last;
      s = 0.0f;
      return;
    }
    // The wrap segment runs from the last key to the first key of the next cycle.
    float span = first.time + length - last.time;
    // A time before the first key belongs to the wrap begun in the previous cycle, so one length
    // is added. With length 2 and keys at 0.5 and 1.5 the span is 1: time 1.75 gives a blend of
    // 0.25, and time 0.25 gives 0.75.
    float into = t >= last.time ? t - last.time : t + length - last.time;
    a = &last;
    b = &first;
    // The span is zero when keys sit at both 0 and the length; the blend then stays on the last
    // key instead of dividing by zero.
    s = span > 0.0f ? Mathf::Clamp01(into / span) : 0.0f;
    return;
  }
  // Finds the first key later than t. The range test above ensures that it is neither the first
  // key nor the end, so the step back to `a` is valid. A time exactly on a key gives that key as
  // `a` with blend 0.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  b = &*it;
  a = &*(it - 1);
  float span = b->time - a->time;
  s = span > 0.0f ? (t - a->time) / span : 0.0f;
}

bool ReadVector(const json& v, Vector3& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (auto& c : v)
    if (!c.is_number()) return false;
  out = Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  // Tests the converted floats, so `out` may already be overwritten when this returns false.
  return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

// Accepts both ends of the clip, 0 and `length`. The caller must have validated the length first.
bool ReadTime(const json& obj, float length, float& out) {
  auto it = obj.find("t");
  if (it == obj.end() || !it->is_number()) return false;
  out = it->get<float>();
  return std::isfinite(out) && out >= 0.0f && out <= length;
}

// Returning nullptr lets Parse report and leave in one statement, as it converts to the empty
// shared_ptr.
std::nullptr_t Fail(std::string& error, const std::string& clip, const std::string& what) {
  error = "clip '" + clip + "': " + what;
  return nullptr;
}
}  // namespace

// `index` is not checked. The track has at least one key when it comes from Parse, which creates a
// track only together with its first key.
Quaternion AnimationClip::SampleTrack(size_t index, float t) const {
  const auto& keys = tracks[index].keys;
  const BoneTrack::Key *a, *b;
  float s;
  Bracket(keys, t, length, loop, a, b, s);
  return a == b ? a->rotation : Quaternion::Slerp(a->rotation, b->rotation, s);
}

Vector3 AnimationClip::SampleRoot(float t) const {
  // Bracket reads the first key at once, so a clip without root keys has to leave here.
  if (rootKeys.empty()) return Vector3::zero;
  const RootKey *a, *b;
  float s;
  Bracket(rootKeys, t, length, loop, a, b, s);
  return a == b ? a->offset : Vector3::Lerp(a->offset, b->offset, s);
}

// A linear search by exact name. The pointer refers into `tracks`, so it lasts only as long as the
// clip and an unchanged vector.
const BoneTrack* AnimationClip::FindTrack(const std::string& bone) const {
  for (auto& tr : tracks)
    if (tr.bone == bone) return &tr;
  return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& jsonText, const std::string& clipName,
                                                    std::string& error) {
  error.clear();
  json doc;
  if (Status parsed = JsonFields::Parse(jsonText, "line", doc); !parsed)
    return Fail(error, clipName, "not valid JSON at " + parsed.message);
  if (!doc.is_object()) return Fail(error, clipName, "top level must be an object");

  auto clip = std::make_shared<AnimationClip>();
  clip->name = clipName;
  auto len = doc.find("length");
  // Pose and event times are checked against this length, and the wrap in Bracket needs it above
  // zero.
  if (len == doc.end() || !len->is_number() || !std::isfinite(len->get<float>()) || len->get<float>() <= 0.0f)
    return Fail(error, clipName, "\"length\" must be a number above 0");
  clip->length = len->get<float>();
  if (auto lp = doc.find("loop"); lp != doc.end()) {
    if (!lp->is_boolean()) return Fail(error, clipName, "\"loop\" must be true or false");
    clip->loop = lp->get<bool>();
  }

  // Key poses become one track per bone; a bone left out of a pose is interpolated across it.
  std::map<std::string, size_t> trackOf;
  auto poses = doc.find("poses");
  if (poses != doc.end()) {
    if (!poses->is_array()) return Fail(error, clipName, "\"poses\" must be a list");
    // Starts below zero so that a first pose at time 0 passes the strictly increasing test.
    float previous = -1.0f;
    for (size_t i = 0; i < poses->size(); i++) {
      const json& pose = (*poses)[i];
      std::string where = "pose " + std::to_string(i);
      float t;
      if (!pose.is_object() || !ReadTime(pose, clip->length, t))
        return Fail(error, clipName, where + ": \"t\" must be a time from 0 to the length");
      // Rejecting equal or earlier times leaves every track and the root keys sorted, with no two
      // keys of one list at the same time, as the search in Bracket needs.
      if (t <= previous) return Fail(error, clipName, where + ": poses must be in increasing time");
      previous = t;
      if (auto bones = pose.find("bones"); bones != pose.end()) {
        if (!bones->is_object()) return Fail(error, clipName, where + ": \"bones\" must be an object");
        for (auto& [bone, euler] : bones->items()) {
          Vector3 e;
          if (!ReadVector(euler, e))
            return Fail(error, clipName, where + ": bone '" + bone + "' needs [x, y, z] degrees");
          // The current track count is the index a new bone will get; for a known bone emplace
          // changes nothing and returns its existing index. A bone posed at 0 and 2 but left out
          // at 1 gets two keys, and sampling at 1 blends them by 0.5.
          auto [it, added] = trackOf.emplace(bone, clip->tracks.size());
          if (added) clip->tracks.push_back(BoneTrack{bone, {}});
          clip->tracks[it->second].keys.push_back({t, Quaternion::Euler(e)});
        }
      }
      if (auto root = pose.find("root"); root != pose.end()) {
        Vector3 off;
        if (!ReadVector(*root, off)) return Fail(error, clipName, where + ": \"root\" needs [x, y, z]");
        clip->rootKeys.push_back({t, off});
      }
      // An unknown key fails the clip, so a misspelt "bones" is reported rather than read as a
      // pose without rotations.
      for (auto& [key, value] : pose.items())
        if (key != "t" && key != "bones" && key != "root")
          return Fail(error, clipName, where + ": unknown key '" + key + "'");
    }
  }

  if (auto evs = doc.find("events"); evs != doc.end()) {
    if (!evs->is_array()) return Fail(error, clipName, "\"events\" must be a list");
    for (size_t i = 0; i < evs->size(); i++) {
      const json& ev = (*evs)[i];
      std::string where = "event " + std::to_string(i);
      AnimationEvent out;
      if (!ev.is_object() || !ReadTime(ev, clip->length, out.time))
        return Fail(error, clipName, where + ": \"t\" must be a time from 0 to the length");
      auto fn = ev.find("fn");
      if (fn == ev.end() || !fn->is_string() || fn->get<std::string>().empty())
        return Fail(error, clipName, where + ": \"fn\" must name a handler");
      out.handler = fn->get<std::string>();
      int arguments = 0;
      for (auto& [key, value] : ev.items()) {
        if (key == "t" || key == "fn") continue;
        arguments++;
        // Whole numbers pass as "float" too, since is_number covers both kinds.
        if (key == "float" && value.is_number() && std::isfinite(value.get<float>())) {
          out.floatArgument = value.get<float>();
        } else if (key == "int" && value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                   value.get<int64_t>() <= INT32_MAX) {
          out.intArgument = value.get<int>();
        } else if (key == "asset" && value.is_string() && !value.get<std::string>().empty()) {
          out.assetPath = value.get<std::string>();
        } else {
          // Catches unknown keys as well as known ones with an unusable value, such as "int" with
          // 1.5.
          return Fail(error, clipName, where + ": bad argument '" + key + "' (float, int or asset)");
        }
      }
      // No argument at all is accepted; the event then keeps its defaults of 0, 0 and an empty
      // path.
      if (arguments > 1) return Fail(error, clipName, where + ": an event takes one argument");
      clip->events.push_back(std::move(out));
    }
    // Events, unlike poses, may be written in any time order, so they are sorted once here.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  for (auto& [key, value] : doc.items())
    if (key != "length" && key != "loop" && key != "poses" && key != "events")
      return Fail(error, clipName, "unknown key '" + key + "'");
  return clip;
}

// Reads and parses on every call, with no cache. The clip is named after the file without folder
// or extension, and a read error gets the same prefix as parse errors.
std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& filePath, std::string& error) {
  std::string name = std::filesystem::path(filePath).stem().string();
  std::string text;
  if (Status read = Files::ReadAllText(filePath, text, JsonFields::kMaxFileBytes); !read) {
    error = "clip '" + name + "': " + read.message;
    return nullptr;
  }
  return Parse(text, name, error);
}
