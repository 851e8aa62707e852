#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class InputField;

// The friend's name on the job application: at most eight characters, kept in the career record
// as it is typed and saved when the edit ends. An empty name changes nothing. While the field is
// focused it takes the key presses, so no hotkey of the scene fires under the typing.
class JobInputField : public Behaviour {
  CO_OBJECT(JobInputField, Behaviour)
 public:
  static constexpr int kMaxCharacters = 8;
  void Typing(const std::string& text);
  void SaveFriendsName(const std::string& text);
  InputField* Field() const { return _nameInput.get(); }

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Ref<InputField> _nameInput;
  Ref<EffectSoundBank> _typingSound;
  std::vector<Signal<const std::string&>::Token> _tokens;
};
