/*
 * Registers the speech asset and hands out its phrases in turn.
 */
#include "combat/AnimationMessageSpeachData.h"

#include <algorithm>

#include "states/CharacterMovementState.h"

CO_REGISTER(AnimationMessageSpeachData, ScriptableObject) {}

void AnimationMessageSpeachData::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("phrases", phrases);
  v.Field("playMovementState", playMovementState);
}

// With three phrases, successive calls use indexes 0, 1, 2, 2. The empty line is static because a
// reference to it is returned.
const std::string& AnimationMessageSpeachData::GetNextPhrase() {
  static const std::string nothing;
  if (phrases.empty()) return nothing;
  const int last = static_cast<int>(phrases.size()) - 1;
  const std::string& line = phrases[static_cast<size_t>(std::clamp(_talkCount, 0, last))];
  _talkCount += 1;
  return line;
}
