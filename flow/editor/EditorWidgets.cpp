/*
 * Creates UI nodes and builds the other widgets on top of them. Node makes a centred object, Fill
 * stretches one over its parent, and Panel and Label add an image or a text. MakeButton and Field
 * start from a Panel and put Label children inside it, so a change to Node or Label reaches them
 * as well.
 */
#include "flow/editor/EditorWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace EditorWidgets {
GameObject* Node(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
  // A null parent is allowed: the object is then created with a null scene argument and left
  // without a parent.
  GameObject* go = GameObject::Create(name, parent ? parent->gameObject()->scene() : nullptr);
  if (parent) go->transform()->SetParent(parent, false);
  RectTransform* rt = EnsureRectTransform(go);
  // Both anchors at the centre make the size delta the actual size, whatever the parent measures.
  rt->SetAnchorMin(Vector2(0.5f, 0.5f));
  rt->SetAnchorMax(Vector2(0.5f, 0.5f));
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return go;
}

GameObject* Fill(Transform* parent, const std::string& name) {
  GameObject* go = Node(parent, name, Vector2(0, 0), Vector2(0, 0));
  RectTransform* rt = EnsureRectTransform(go);
  // With the anchors at opposite corners, the zero size delta from Node means no margin, so the
  // node follows the parent's size.
  rt->SetAnchorMin(Vector2(0, 0));
  rt->SetAnchorMax(Vector2(1, 1));
  return go;
}

Image* Panel(Transform* parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
  auto* image = Node(parent, name, position, size)->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize, Color color) {
  auto* label = Node(parent, name, position, size)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->alignment = TextAnchor::MiddleCenter;
  label->SetColor(color);
  // A text on a button must not catch the click meant for the button's image.
  label->raycastTarget = false;
  return label;
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position, Vector2 size,
                   int fontSize) {
  // The image is white because the button's colours tint it by multiplication; a darker base would
  // darken them.
  Image* back = Panel(parent, name, position, size, Color::white);
  auto* button = back->gameObject()->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(back);
  button->colors.normalColor = kButton;
  button->colors.highlightedColor = Color(0.32f, 0.38f, 0.52f, 1.0f);
  button->colors.pressedColor = Color(0.5f, 0.45f, 0.2f, 1.0f);
  button->colors.selectedColor = Color(0.78f, 0.58f, 0.16f, 1.0f);
  button->colors.disabledColor = Color(0.2f, 0.2f, 0.22f, 0.6f);
  button->colors.colorMultiplier = 1.0f;
  Label(back->transform(), "Label", label, Vector2(0, 0), size, fontSize);
  return button;
}

Text* ButtonLabel(const Button* button) {
  if (!button) return nullptr;
  // The name has to match the one MakeButton gives the child; a button without such a child yields
  // null.
  Transform* t = button->transform()->Find("Label");
  return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

InputField* Field(Transform* parent, const std::string& name, const std::string& placeholder, Vector2 position,
                  Vector2 size, int characterLimit) {
  Image* back = Panel(parent, name, position, size, Color::white);
  auto* field = back->gameObject()->AddComponent<InputField>();
  field->targetGraphic = Ref<Graphic>(back);
  field->colors.normalColor = Color(0.9f, 0.9f, 0.92f, 1.0f);
  field->colors.highlightedColor = Color::white;
  field->colors.pressedColor = Color::white;
  field->colors.selectedColor = Color(1.0f, 0.95f, 0.75f, 1.0f);
  field->colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  field->colors.colorMultiplier = 1.0f;
  field->characterLimit = characterLimit;
  // Both texts are 30 narrower than the field, 15 on each side: a field 600 wide gets 570 of text.
  // They share one rectangle, so typed text stands where the placeholder was.
  Text* hint = Label(back->transform(), "Placeholder", placeholder, Vector2(0, 0), size - Vector2(30, 0), 36,
                     Color(0.4f, 0.4f, 0.45f, 1.0f));
  Text* text =
      Label(back->transform(), "Text", "", Vector2(0, 0), size - Vector2(30, 0), 40, Color(0.1f, 0.1f, 0.12f, 1));
  field->placeholder = Ref<Graphic>(hint);
  field->textComponent = Ref<Text>(text);
  return field;
}
}  // namespace EditorWidgets
