/*
 * Fills a sign with the friend's name on its first late update, then hides the sign once enough
 * time has been counted near the hero. The typed name comes first and the saved one is read when
 * that is empty.
 */
#include "flow/FriendsNameText.h"

#include "character/Unit.h"
#include "character/UnitManager.h"
#include "core/strings/Utf8.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(FriendsNameText, Behaviour) {}
CO_RESET_STATICS(FriendsNameText) { friendNameText.clear(); }

namespace {
std::string Upper(const std::string& text) {
  std::string out;
  // Works on code points rather than bytes, so letters of several UTF-8 bytes are not split.
  for (char32_t cp : Utf8::Decode(text)) Utf8::Append(out, Utf8::ToUpper(cp));
  return out;
}
}  // namespace

void FriendsNameText::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_displayTime", _displayTime);
}

void FriendsNameText::LateUpdate() {
  // The text is set only this once; a name typed later does not change a sign already showing.
  if (_firstFrame) {
    _firstFrame = false;
    _text = Ref<TextMesh>(GetComponent<TextMesh>());
    Debug::Log("first frame... Set friend text " + friendNameText);
    std::string shown = friendNameText;
    if (shown.empty()) {
      const std::string saved = PlayerPrefs::GetString(PlayerPromotion::kFriendName);
      Debug::Log("Set friend text from player prefs " + saved);
      if (!saved.empty()) shown = saved;
    }
    if (TextMesh* t = _text.get()) t->SetText(Upper(shown));
  }
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  // Without a hero the countdown waits.
  if (!hero) return;
  // Counted while the hero is below the sign, on its floor or less than a floor above it.
  if (hero->Position().y - transform()->position().y >= kNearHeight) return;
  // Time adds up over separate visits, since leaving the range pauses the counter without
  // resetting it. For a sign at height 10, a hero at 13.9 counts and one at 14 does not.
  counter += Time::deltaTime();
  if (counter >= _displayTime) gameObject()->SetActive(false);
}
