#include "combat/TalkingHead.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterMovement.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(TalkingHead, Behaviour) {}

namespace {
constexpr float kClosedMouth = 4.712389f;  // 3 pi / 2: the sine's low point

// Characters, not bytes: a UTF-8 line counts each code point once.
int Length(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}
}  // namespace

void TalkingHead::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_mouthAnimateSpeed", _mouthAnimateSpeed);
  v.Field("_isMute", _isMute);
  v.Field("_bottomHalfPivot", _bottomHalfPivot);
}

void TalkingHead::Start() {
  _character = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>(true));
  if (Transform* mouth = _bottomHalfPivot.get()) _closedHeight = mouth->localScale().y;
  if (!_isMute && _talkTime <= 0.0f) ShowMouth(false);
}

void TalkingHead::ShowMouth(bool open) {
  if (Transform* mouth = _bottomHalfPivot.get()) mouth->gameObject()->SetActive(open);
}

void TalkingHead::Talk(float time) {
  if (_isMute) return;
  _talkTime = time;
  _mouthCounter = kClosedMouth;
  ShowMouth(true);
}

void TalkingHead::Talk(const std::string& text) {
  if (_isMute) return;
  Debug::Log(text, this);
  Talk(0.5f + 0.045f * static_cast<float>(Length(text)));
}

void TalkingHead::Update() {
  if (_talkTime <= 0.0f) return;
  const float dt = Time::deltaTime();
  _talkTime = std::max(0.0f, _talkTime - dt);
  // The mouth closes over the last 0.2 s.
  const float open = std::clamp(_talkTime * 5.0f, 0.0f, 1.0f);
  _mouthCounter += dt * _mouthAnimateSpeed * (1.0f + 0.33f * std::sin(Time::time() * _mouthAnimateSpeed * 0.4f));
  _angle = open * (std::sin(_mouthCounter) + 1.0f) * 20.0f;
  if (Transform* mouth = _bottomHalfPivot.get()) {
    Vector3 scale = mouth->localScale();
    scale.y = _closedHeight * (0.3f + _angle / 40.0f * 2.7f);
    mouth->SetLocalScale(scale);
  }
  if (_talkTime <= 0.0f) {
    _angle = 0.0f;
    ShowMouth(false);
  }
}
