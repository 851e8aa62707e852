#pragma once
#include <string>

#include "engine/ui/Selectable.h"

class Text;

// A one-line text entry. A click or submit focuses it; while focused it takes the typed text at
// the caret (up to characterLimit characters, 0 for no limit), Backspace and Delete, Left, Right,
// Home and End, and hides every key press of the frame from the game. Return submits, Escape
// leaves; both end the edit.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
  CO_OBJECT(InputField, Selectable)
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;

  const std::string& text() const { return _text; }
  // Cut to the limit; raises onValueChanged when it changes.
  void SetText(const std::string& t);
  // In characters (code points), 0..length.
  int caretPosition() const { return _caret; }
  void SetCaretPosition(int p);
  bool isFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  Signal<const std::string&>& onValueChanged() { return _onValueChanged; }
  Signal<const std::string&>& onEndEdit() { return _onEndEdit; }
  Signal<const std::string&>& onSubmit() { return _onSubmit; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnUpdateSelected(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void Fields(FieldVisitor& v) override;
  // Places the blinking caret after the typed text (left-aligned labels).
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Insert(const std::string& utf8);
  void UpdateLabel();
  void Change(std::u32string next, int caret);
  std::string _text;
  std::u32string _chars;
  Ref<Graphic> _caretGraphic;
  double _focusTime = 0;
  int _caret = 0;
  bool _focused = false;
  int _focusFrame = -1;
  Signal<const std::string&> _onValueChanged, _onEndEdit, _onSubmit;
};
