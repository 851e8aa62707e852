/*
 * Shows a line of text for a time that grows with its length and fits the bubble's parts around
 * it. Awake finds the text and hides the object; Talk fills it, sets the countdown and activates
 * it. The caps are placed twice, at once in Talk and again in the next Update, each time from the
 * measured text width.
 */
#include "combat/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/strings/Utf8.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(SpeechBubble, Behaviour) {}

void SpeechBubble::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("time", time);
  v.Field("followObject", followObject);
  v.Field("_leftBubbleSide", _leftBubbleSide);
  v.Field("_rightBubbleSide", _rightBubbleSide);
  v.Field("_bubbleMiddle", _bubbleMiddle);
}

int SpeechBubble::Length(const std::string& words) {
  int n = 0;
  // A character outside the basic plane counts as two, so one letter and one emoji such as U+1F600
  // give 3, and Talk shows them for 1.3 s.
  for (char32_t cp : Utf8::Decode(words)) n += Utf8::Utf16Length(cp);
  return n;
}

void SpeechBubble::Awake() {
  text = Ref<TextMesh>(GetComponentInChildren<TextMesh>(true));
  // The anchor stays with the parent, so the bubble can be placed at it.
  if (Transform* anchor = followObject.get()) anchor->SetParent(transform()->parent(), true);
  gameObject()->SetActive(false);
}

float SpeechBubble::TextWidth() const {
  TextMesh* t = text.get();
  return t ? t->textBounds().size().x : 0.0f;
}

void SpeechBubble::PlaceCaps(float left, float right) {
  auto setX = [](Transform* side, float x) {
    if (!side) return;
    Vector3 p = side->localPosition();
    p.x = x;
    side->SetLocalPosition(p);
  };
  setX(_leftBubbleSide.get(), left);
  setX(_rightBubbleSide.get(), right);
  if (Transform* middle = _bubbleMiddle.get()) {
    Vector3 p = middle->localPosition();
    p.x = (left + right) * 0.5f;
    middle->SetLocalPosition(p);
    Vector3 s = middle->localScale();
    // The body's x scale is the distance between the caps, so caps at -2 and 2 give 4. A narrow
    // text can swap their order: width 0.5 in Talk gives 0.24 and -0.24, hence the absolute value.
    // The lower limit keeps the scale above zero.
    s.x = std::max(std::abs(right - left), 0.001f);
    middle->SetLocalScale(s);
  }
}

void SpeechBubble::Talk(const std::string& words) {
  if (TextMesh* t = text.get()) t->SetText(words);
  time = 1.0f + 0.1f * static_cast<float>(Length(words));
  if (Transform* anchor = followObject.get()) transform()->SetPosition(anchor->position());
  transform()->SetRotation(Quaternion::identity);
  gameObject()->SetActive(true);
  _oneFrameLater = true;
  const float w = TextWidth();
  // A width of 3 puts the caps at -1.01 and 1.01 until Update places them again.
  PlaceCaps((w - 1.0f) * -0.5f - 0.01f, 0.01f + (w - 1.0f) * 0.5f);
}

void SpeechBubble::Update() {
  time -= Time::deltaTime();
  if (time <= 0.0f) gameObject()->SetActive(false);
  if (!_oneFrameLater) return;
  _oneFrameLater = false;
  // Measured again a frame after the text changed, when its bounds are sure to be up to date.
  const float w = TextWidth();
  std::ostringstream line;
  line << w << " text size ";
  Debug::Log(line.str(), this);
  // For the same width of 3 the caps now go to -2.11 and 2.11.
  PlaceCaps(-0.01f - (w - 0.9f), w - 0.9f + 0.01f);
}
