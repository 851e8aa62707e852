// Speech: the mouth moves for a while, or the character says the next line of its lines asset.
#include <string>

#include "character/CharacterMovement.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/SendAnimationMessages.h"
#include "combat/TalkingHead.h"
#include "states/CharacterMovementState.h"

void SendAnimationMessages::Talk(float time) {
  if (TalkingHead* head = _talkingHead.get()) head->Talk(time);
  else MissingTarget("Talk", "talking head");
}

void SendAnimationMessages::SayWords(AnimationMessageSpeachData* speachData) {
  CharacterMovement* m = Character();
  if (!m || !speachData) return;
  // Without a head nothing is said and the line stays for the next speaker; the gesture still plays.
  // An asset without lines says nothing: no mouth, no empty bubble.
  if (TalkingHead* head = _talkingHead.get()) {
    const std::string& line = speachData->GetNextPhrase();
    if (!line.empty()) head->Talk(line);
  } else {
    MissingTarget("SayWords", "talking head");
  }
  if (CharacterMovementState* state = speachData->playMovementState.get()) m->PlayMovementState(state, true, -1);
}
