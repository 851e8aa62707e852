/*
 * Edits a line of text held twice: as code points, so the caret and limit count characters, and as
 * UTF-8 for the label and listeners. Focus comes from a click, a submit or a direct call;
 * OnUpdateSelected then turns each frame's input into edits, most of them through Change. Losing
 * focus by any route passes through DeactivateInputField, which raises onEndEdit. LateUpdate draws
 * the caret from the resulting state.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

CO_REGISTER(InputField, Selectable) {}

namespace {
// The code point's size sets the number of bytes, one to four: U+00E9 needs two, 0xC0 | 3 = 0xC3
// and 0x80 | 0x29 = 0xA9.
std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (uint32_t cp : DecodeUtf8(s)) out += static_cast<char32_t>(cp);
  return out;
}
}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  UpdateLabel();
}

void InputField::OnDisable() {
  // A field disabled in mid-edit still raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

// Cuts to the limit before comparing, so a change that lies wholly beyond the limit raises
// nothing. Both copies of the text, the caret and the label are up to date before listeners run.
void InputField::Change(std::u32string next, int caret) {
  if (characterLimit > 0 && next.size() > static_cast<size_t>(characterLimit))
    next.resize(static_cast<size_t>(characterLimit));
  bool changed = next != _chars;
  _chars = std::move(next);
  _text = Encode(_chars);
  _caret = std::clamp(caret, 0, static_cast<int>(_chars.size()));
  UpdateLabel();
  if (changed) _onValueChanged(_text);
}

void InputField::SetText(const std::string& t) { Change(Decode(t), _caret); }

void InputField::SetCaretPosition(int p) { _caret = std::clamp(p, 0, static_cast<int>(_chars.size())); }

void InputField::UpdateLabel() {
  if (Text* t = textComponent.get()) t->SetText(_text);
  if (Graphic* p = placeholder.get()) p->SetEnabled(_text.empty() && !_focused);
}

void InputField::ActivateInputField() {
  if (_focused || !IsInteractable()) return;
  // Set before Select, so if selecting leads back here the second call returns at once.
  _focused = true;
  _focusFrame = Time::frameCount();
  _focusTime = Time::unscaledTimeAsDouble();
  _caret = static_cast<int>(_chars.size());
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) Select();
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the signal, so a listener that deactivates the field again does not raise
  // onEndEdit twice.
  _focused = false;
  UpdateLabel();
  _onEndEdit(_text);
}

// Trims the new text to the room left, so the overflow comes off the insertion and not off the end
// of the existing text. With limit 5, "abcd" and the caret at 1, inserting "xy" gives "axbcd".
void InputField::Insert(const std::string& utf8) {
  std::u32string add = Decode(utf8);
  if (characterLimit > 0) {
    size_t room = _chars.size() < static_cast<size_t>(characterLimit) ? characterLimit - _chars.size() : 0;
    if (add.size() > room) add.resize(room);
  }
  if (add.empty()) return;
  std::u32string next = _chars;
  next.insert(static_cast<size_t>(_caret), add);
  Change(std::move(next), _caret + static_cast<int>(add.size()));
}

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!_focused) return;
  e.Use();
  // The press that focused the field is not typed into it.
  if (Time::frameCount() == _focusFrame) {
    Input::ConsumeKeyPresses();
    return;
  }
  bool submit = false, cancel = Input::GetKeyDown(KeyCode::Escape);
  // Bytes are gathered into a run so that a character of several bytes reaches Decode whole.
  std::string run;
  auto flush = [&] {
    Insert(run);
    run.clear();
  };
  for (char c : Input::inputString()) {
    if (c == '\b') {
      // Text typed before the Backspace must be in place first: "ab", Backspace, "c" leaves "ac".
      flush();
      if (_caret > 0) {
        std::u32string next = _chars;
        next.erase(static_cast<size_t>(_caret - 1), 1);
        Change(std::move(next), _caret - 1);
      }
    } else if (c == '\n' || c == '\r') {
      flush();
      submit = true;
      // Whatever follows Return in this frame's input is dropped.
      break;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      // Bytes from 0x80 up belong to longer UTF-8 characters; the unsigned cast lets them through
      // where char is signed.
      run += c;
    }
  }
  flush();
  if (Input::GetKeyDown(KeyCode::Delete) && _caret < static_cast<int>(_chars.size())) {
    std::u32string next = _chars;
    next.erase(static_cast<size_t>(_caret), 1);
    Change(std::move(next), _caret);
  }
  if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(_caret - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(_caret + 1);
  if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
  if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(_chars.size()));
  // Comes after the last GetKeyDown above, since those reads need the presses that this hides.
  Input::ConsumeKeyPresses();
  // Submit wins when Return and Escape arrive together, and onSubmit is raised before onEndEdit.
  if (submit) {
    _onSubmit(_text);
    DeactivateInputField();
  } else if (cancel) {
    DeactivateInputField();
  }
}

void InputField::LateUpdate() {
  Text* label = textComponent.get();
  Graphic* caret = _caretGraphic.get();
  if (!_focused || !label) {
    if (caret) caret->SetEnabled(false);
    return;
  }
  // Made on first need and then reused; as a child of the label it moves along with it.
  if (!caret) {
    GameObject* go = GameObject::Create("Caret", gameObject()->scene());
    go->transform()->SetParent(label->transform(), false);
    RectTransform* rt = EnsureRectTransform(go);
    rt->SetAnchorMin(Vector2(0, 0.15f));
    rt->SetAnchorMax(Vector2(0, 0.85f));
    rt->SetPivot(Vector2(0, 0.5f));
    caret = go->AddComponent<Image>();
    // Otherwise the caret could take the clicks meant for the field.
    caret->raycastTarget = false;
    _caretGraphic = Ref<Graphic>(caret);
  }
  auto* rt = caret->rectTransform();
  std::string prefix = Encode(_chars.substr(0, static_cast<size_t>(_caret)));
  // The anchors already span 70% of the label's height, so the vertical delta is 0. The width is
  // 8% of the font size but at least 2: size 50 gives 4, size 20 gives 2.
  rt->SetSizeDelta(Vector2(std::max(2.0f, label->fontSize() * 0.08f), 0));
  rt->SetAnchoredPosition(Vector2(label->WidthOf(prefix), 0));
  caret->SetColor(label->color());
  // Half a second on, half off, from the moment of focus.
  double phase = std::fmod(Time::unscaledTimeAsDouble() - _focusTime, 1.0);
  // Unscaled time keeps the blinking independent of the game's time scale; a phase of 0.3 shows
  // the caret, 0.7 hides it.
  caret->SetEnabled(phase < 0.5);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& e) {
  // While the field has focus the event is left unused, as Return is handled with the typed text.
  if (_focused) return;
  ActivateInputField();
  e.Use();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("textComponent", textComponent);
  v.Field("placeholder", placeholder);
  v.Field("characterLimit", characterLimit);
  // The visitor gets a copy, so a new value can be noticed, decoded and cut to the limit; this
  // path raises no onValueChanged.
  std::string t = _text;
  v.Field("text", t);
  if (t != _text) {
    _chars = Decode(t);
    if (characterLimit > 0 && _chars.size() > static_cast<size_t>(characterLimit))
      _chars.resize(static_cast<size_t>(characterLimit));
    _text = Encode(_chars);
  }
}
