/*
 * Turns recipe names into clips and stores clip fields as names. Get looks in one shared cache,
 * loads through ClipRecipe on a miss, and remembers failures as well as clips. The Visit overloads
 * turn clips into names, let the visitor read or replace those, then resolve them back to clips.
 */
#include "sound/SoundClips.h"

#include <cctype>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"

namespace {
struct Cache {
  std::map<std::string, std::unique_ptr<AudioClip>> clips;
  std::map<std::string, bool> failed;
};
Cache& TheCache() {
  // Kept past static teardown: banks may still hold handles to clips at exit.
  static Cache* cache = new Cache();
  return *cache;
}

// Recipe names come from bank files: plain names below assets/Sounds/ only.
bool SafeName(const std::string& name) {
  // "drums/kick 1" passes, while "/kick" and "../kick" do not.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char ch : name)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '/' || ch == ' '))
      return false;
  return true;
}

std::string NameOf(const Ref<AudioClip>& clip) { return clip ? clip->name() : std::string(); }

Ref<AudioClip> Resolve(const std::string& name, const Ref<AudioClip>& current) {
  if (name.empty()) return nullptr;
  // An unchanged name keeps the present clip without asking the cache, so a clip that did not come
  // from Get survives a visit.
  if (current && current->name() == name) return current;
  return Ref<AudioClip>(SoundClips::Get(name));
}
}  // namespace

AudioClip* SoundClips::Get(const std::string& name) {
  Cache& c = TheCache();
  if (auto it = c.clips.find(name); it != c.clips.end() && it->second) return it->second.get();
  // A failed name is not tried again, so a recipe added later in the run is not picked up.
  if (c.failed.count(name)) return nullptr;
  std::string error;
  std::unique_ptr<AudioClip> clip;
  if (SafeName(name)) clip = ClipRecipe::LoadAsset(name, error);
  else error = "not a sound recipe name";
  if (!clip) {
    c.failed[name] = true;
    Debug::LogError("sound clip '" + name + "': " + error);
    return nullptr;
  }
  // The clip carries its lookup key as its name, so what NameOf writes out is what Get accepts.
  clip->SetName(name);
  AudioClip* raw = clip.get();
  c.clips[name] = std::move(clip);
  return raw;
}

void SoundClips::Visit(FieldVisitor& v, const char* field, Ref<AudioClip>& clip) {
  std::string name = NameOf(clip);
  v.Field(field, name);
  clip = Resolve(name, clip);
}

void SoundClips::Visit(FieldVisitor& v, const char* field, std::vector<Ref<AudioClip>>& clips) {
  std::vector<std::string> names;
  names.reserve(clips.size());
  for (const auto& clip : clips) names.push_back(NameOf(clip));
  v.Field(field, names);
  std::vector<Ref<AudioClip>> resolved;
  resolved.reserve(names.size());
  // The visitor may have changed the length of the list; entries past the old end have no current
  // clip and go through Get.
  for (size_t i = 0; i < names.size(); ++i)
    resolved.push_back(Resolve(names[i], i < clips.size() ? clips[i] : Ref<AudioClip>()));
  clips = std::move(resolved);
}
