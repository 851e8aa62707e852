#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Transform;

// The editor's screens build their panels, buttons and fields in code from these few shapes, on the
// 1920 x 1080 canvas, each placed by its centre relative to its parent's centre.
namespace EditorWidgets {
inline const Color kPanel{0.12f, 0.14f, 0.2f, 0.94f};
inline const Color kButton{0.22f, 0.27f, 0.38f, 1.0f};
inline const Color kAccent{1.0f, 0.85f, 0.3f, 1.0f};

GameObject* Node(Transform* parent, const std::string& name, Vector2 position, Vector2 size);
// A node that fills its parent.
GameObject* Fill(Transform* parent, const std::string& name);
Image* Panel(Transform* parent, const std::string& name, Vector2 position, Vector2 size, Color color = kPanel);
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize = 40, Color color = Color::white);
// A tinted panel with a centred label child named "Label"; it shows the accent colour selected.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position, Vector2 size,
                   int fontSize = 40);
Text* ButtonLabel(const Button* button);
InputField* Field(Transform* parent, const std::string& name, const std::string& placeholder, Vector2 position,
                  Vector2 size, int characterLimit);
}  // namespace EditorWidgets
