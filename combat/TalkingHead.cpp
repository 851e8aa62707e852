/*
 * Runs a talking mouth from a countdown. Both Talk overloads end in setting _talkTime and showing
 * the halves, and Update then calls MoveMouth each frame until the time reaches zero, when the
 * closed head comes back. _mouthCounter is the phase of a sine that gives the opening, and also
 * decides which side the top half sits on. A mute head ignores Talk and leaves its parts'
 * visibility as set up.
 */
#include "combat/TalkingHead.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/SpeechBubble.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(TalkingHead, Behaviour) {}

namespace {
constexpr float kClosedMouth = 4.712389f;  // 3 pi / 2: the sine's low point
constexpr float kTwoPi = 6.2831853f;

void SetActive(GameObject* o, bool active) {
  if (o) o->SetActive(active);
}
GameObject* ObjectOf(const Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

void TalkingHead::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_bubble", _bubble);
  v.Field("_sphereRenderer", _sphereRenderer);
  v.Field("_topHalfPivot", _topHalfPivot);
  v.Field("_topHalfHolder", _topHalfHolder);
  v.Field("_bottomHalfPivot", _bottomHalfPivot);
  v.Field("_mouthAnimateSpeed", _mouthAnimateSpeed);
  v.Field("_isMute", _isMute);
}

void TalkingHead::Start() {
  // Talk may have run before Start, so the time left decides which head shows.
  if (!_isMute) ShowHalves(_talkTime > 0.0f);
  if (Transform* top = _topHalfPivot.get()) _topYaw = top->localEulerAngles().y;
  _character = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>(true));
}

void TalkingHead::ShowHalves(bool talking) {
  SetActive(ObjectOf(_sphereRenderer.get()), !talking);
  SetActive(_topHalfHolder.get(), talking);
  SetActive(ObjectOf(_bottomHalfPivot.get()), talking);
}

void TalkingHead::Talk(float time) {
  if (_isMute) return;
  _talkTime = time;
  ShowHalves(true);
  // At 3 pi / 2 the sine is -1 and the opening 0, so each talk starts from a shut mouth, even one
  // that cuts another short.
  _mouthCounter = kClosedMouth;
}

void TalkingHead::Talk(const std::string& text) {
  if (_isMute) return;
  if (SpeechBubble* bubble = _bubble.get()) bubble->Talk(text);
  // A 20-character line gives 0.5 + 0.9 = 1.4 s. The mouth moves even without a bubble.
  Talk(0.5f + 0.045f * static_cast<float>(SpeechBubble::Length(text)));
}

void TalkingHead::Update() {
  // Developer key, in every build: an enemy fires the hero.
  if (Input::GetKeyDown(KeyCode::Tab) && !_isMute) {
    const Unit* unit = _character ? _character->GetUnit() : nullptr;
    if (unit && unit->Faction() == FactionType::Enemy) {
      Talk(2.0f + Random::value() * 0.5f);
      if (SpeechBubble* bubble = _bubble.get()) bubble->Talk("YOU'RE FIRED!");
    }
  }
  if (_talkTime > 0.0f) MoveMouth(Time::deltaTime());
}

void TalkingHead::MoveMouth(float dt) {
  if (const Camera* camera = Camera::main()) {
    // LookAt sets the rotation afresh each frame, so the half turn below for a left-facing
    // character never adds up.
    transform()->LookAt(camera->transform()->position(), Vector3::up);
    if (_character && _character->FacingDirection() < 0)
      transform()->SetRotation(transform()->rotation() * Quaternion::Euler(0, 180, 0));
  }
  _talkTime = std::max(0.0f, _talkTime - dt);
  // The mouth closes over the last 0.2 s.
  const float open = std::clamp(_talkTime * 5.0f, 0.0f, 1.0f);
  // The speed itself swings between 0.67 and 1.33 of its base, which keeps the mouth from beating
  // evenly.
  _mouthCounter += dt * _mouthAnimateSpeed * (1.0f + 0.33f * std::sin(Time::time() * _mouthAnimateSpeed * 0.4f));
  // The sine plus 1 runs 0 to 2, hence 0 to 40 degrees. With 0.1 s left, open is 0.5 and the peak
  // 20.
  _angle = open * (std::sin(_mouthCounter) + 1.0f) * 20.0f;
  Transform* top = _topHalfPivot.get();
  if (top) {
    // The top takes about two thirds of the opening and the bottom one third: 26.4 and 13.2
    // degrees at 40.
    top->SetLocalRotation(Quaternion::Euler(0, _topYaw, -0.66f * _angle));
    top->SetLocalPosition(Vector3(top->localPosition().x, 0.0015f * _angle, 0));
  }
  if (Transform* bottom = _bottomHalfPivot.get()) bottom->SetLocalRotation(Quaternion::Euler(0, 0, 0.33f * _angle));
  // The top half swaps sides once per mouth cycle, while the mouth is nearly shut.
  const int k = static_cast<int>(std::floor(_mouthCounter / kTwoPi + 0.2f));
  if (top) {
    // Dropping the sign leaves the side to k alone.
    const float x = std::abs(top->localPosition().x);
    // A talk starts at 0.75 + 0.2 = 0.95, so k is 0. It becomes 1 at 0.8 of a cycle, with the
    // mouth about 1 degree open.
    _topYaw = k % 2 != 0 ? 0.0f : 180.0f;
    top->SetLocalPosition(Vector3(k % 2 != 0 ? x : -x, top->localPosition().y, top->localPosition().z));
    // Set again because _topYaw may just have changed.
    top->SetLocalRotation(Quaternion::Euler(0, _topYaw, -0.66f * _angle));
  }
  if (_talkTime <= 0.0f) {
    _angle = 0.0f;
    transform()->SetLocalRotation(Quaternion::identity);
    ShowHalves(false);
  }
}
