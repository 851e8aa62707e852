#pragma once
#include <string>
#include <vector>

#include "core/singletons/AutoSingletonBehaviour.h"
#include "core/strings/TextForm.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Collects debug text labels, on the screen (2D) or at world positions (3D), for one frame
// (Draw) or for as long as the host lives (DrawForever). The debug overlay shows them; each
// frame's labels are handed over in LateUpdate and the one-frame lists emptied.
class DebugLabel : public AutoSingletonBehaviour<DebugLabel> {
  CO_OBJECT(DebugLabel, AutoSingletonBehaviour<DebugLabel>)
 public:
  struct Label2D {
    std::string text;
    Color colour = Color::white;
    Label2D(std::string t, Color c) : text(std::move(t)), colour(c) {}
  };
  struct Label3D {
    Vector3 position;
    std::string text;
    Color colour = Color::white;
    Label3D(Vector3 p, std::string t, Color c) : position(p), text(std::move(t)), colour(c) {}
  };

  static void Draw(const std::string& text, Color colour = Color::white);
  static void DrawForever(const std::string& text, Color colour = Color::white);
  static void Draw(Vector3 position, const std::string& text, Color colour = Color::white);
  static void DrawForever(Vector3 position, const std::string& text, Color colour = Color::white);
  // Any value, by its text form.
  template <class T>
  static void Draw(const T& o, Color colour = Color::white) {
    Draw(TextForm::Of(o), colour);
  }
  template <class T>
  static void DrawForever(const T& o, Color colour = Color::white) {
    DrawForever(TextForm::Of(o), colour);
  }
  template <class T>
  static void Draw(Vector3 position, const T& o, Color colour = Color::white) {
    Draw(position, TextForm::Of(o), colour);
  }
  template <class T>
  static void DrawForever(Vector3 position, const T& o, Color colour = Color::white) {
    DrawForever(position, TextForm::Of(o), colour);
  }

  const std::vector<Label3D>& labels3D() const { return _3Dlabels; }
  const std::vector<Label3D>& permanent3DLabels() const { return _permanent3DLabels; }
  const std::vector<Label2D>& labels2D() const { return _2Dlabels; }
  const std::vector<Label2D>& permanent2DLabels() const { return _permanent2DLabels; }

  void LateUpdate() override;

 private:
  std::vector<Label3D> _3Dlabels;
  std::vector<Label3D> _permanent3DLabels;
  std::vector<Label2D> _2Dlabels;
  std::vector<Label2D> _permanent2DLabels;
  float _currentY = 0;
};
