#pragma once
#include <string>

#include "engine/base/Ref.h"

class AudioMixerGroup;
class FieldVisitor;

// A bank's output group. Files name a group of the game's mixer ("SFX", "Music"); the group is
// looked up when first needed and again whenever the mixer has been rebuilt.
class MixerGroupReference {
 public:
  MixerGroupReference() = default;
  MixerGroupReference(AudioMixerGroup* group) { Set(group); }

  AudioMixerGroup* get() const;
  void Set(AudioMixerGroup* group);
  const std::string& name() const { return _name; }
  explicit operator bool() const { return get() != nullptr; }

  // Stored as the group's name; an empty name is none.
  void Visit(FieldVisitor& v, const char* field);

 private:
  std::string _name;
  mutable Ref<AudioMixerGroup> _group;
  mutable bool _reported = false;
};
