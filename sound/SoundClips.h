#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class AudioClip;
class FieldVisitor;

// Clips that bank files name: each name is a sound recipe in assets/Sounds/, made into a clip on
// first use and kept for the rest of the run.
namespace SoundClips {
// The clip for `name`, or nullptr (logged once per name) when there is no such recipe.
AudioClip* Get(const std::string& name);
// A clip field stored as the recipe's name ("" for none).
void Visit(FieldVisitor& v, const char* field, Ref<AudioClip>& clip);
void Visit(FieldVisitor& v, const char* field, std::vector<Ref<AudioClip>>& clips);
}  // namespace SoundClips
