/*
 * Resolves a mixer group from its name and caches it. The name is what lasts; _group can be looked
 * up again from it.
 */
#include "sound/MixerGroupReference.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"

AudioMixerGroup* MixerGroupReference::get() const {
  if (AudioMixerGroup* g = _group.get()) return g;
  if (_name.empty()) return nullptr;
  AudioMixerGroup* found = AudioSystem::DefaultMixer().FindGroup(_name);
  // One error per name: later failed lookups stay silent until Set or a changed name clears
  // _reported.
  if (!found && !_reported) {
    _reported = true;
    Debug::LogError("sound bank: no mixer group '" + _name + "'");
  }
  _group = found;
  return found;
}

void MixerGroupReference::Set(AudioMixerGroup* group) {
  _group = group;
  _name = group ? group->name() : std::string();
  _reported = false;
}

void MixerGroupReference::Visit(FieldVisitor& v, const char* field) {
  std::string before = _name;
  v.Field(field, _name);
  // A visit that leaves the name alone keeps the cached group.
  if (_name != before) {
    _group = nullptr;
    _reported = false;
  }
}
