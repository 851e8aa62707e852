/*
 * Passes the text of an input field on to the static name holders and the promotion record. Start
 * finds the field, limits its length and connects two handlers: Typing runs on each change,
 * SaveFriendsName when the edit ends.
 */
#include "progression/JobInputField.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "flow/FriendsNameText.h"
#include "progression/PlayerPromotion.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(JobInputField, Behaviour) {}

void JobInputField::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_nameInput", _nameInput);
  v.Field("_typingSound", _typingSound);
}

void JobInputField::Start() {
  // An assigned field wins; otherwise the one on the same object is used, and with neither nothing
  // is connected.
  if (!_nameInput) _nameInput = Ref<InputField>(GetComponent<InputField>());
  InputField* field = _nameInput.get();
  if (!field) return;
  field->characterLimit = kMaxCharacters;
  _tokens.push_back(field->onValueChanged().Connect([this](const std::string& t) { Typing(t); }));
  _tokens.push_back(field->onEndEdit().Connect([this](const std::string& t) { SaveFriendsName(t); }));
}

void JobInputField::Typing(const std::string& text) {
  // Clearing the field keeps the last non-empty text: typing "Al" and deleting both letters leaves
  // "A".
  if (text.empty()) return;
  FriendsNameText::friendNameText = text;
  PlayerPromotion::friendsName = text;
  if (auto* record = PlayerPromotion::Instance()) record->SavePlayerPromotion();
  if (EffectSoundBank* s = _typingSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
}

void JobInputField::SaveFriendsName(const std::string& text) {
  if (text.empty()) return;
  // Only the end of an edit writes this key directly; Typing goes through the record alone.
  PlayerPrefs::SetString(PlayerPromotion::kFriendName, text);
  PlayerPromotion::friendsName = text;
  if (auto* record = PlayerPromotion::Instance()) record->SavePlayerPromotion();
}
