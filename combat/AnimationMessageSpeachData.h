#pragma once
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"

class CharacterMovementState;

// Lines a character says in order, with a state it may play while saying one. The count of lines
// taken lives on the asset, so every character using it continues the same sequence.
class AnimationMessageSpeachData : public ScriptableObject {
  CO_OBJECT(AnimationMessageSpeachData, ScriptableObject)
 public:
  std::vector<std::string> phrases;
  Ref<CharacterMovementState> playMovementState;

  void Fields(FieldVisitor& v) override;

  int TalkCount() const { return _talkCount; }
  // The next line; after the last one the last repeats. An asset without lines says nothing.
  const std::string& GetNextPhrase();

 private:
  int _talkCount = 0;
};
