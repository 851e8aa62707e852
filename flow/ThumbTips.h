#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TextMesh;

// A loading tip: each new one shows the next tip in turn, across scenes too.
class ThumbTips : public Behaviour {
  CO_OBJECT(ThumbTips, Behaviour)
 public:
  static void ResetStatics();
  static int TipIndex() { return _tipIndex; }
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<TextMesh> text;
  Ref<TextMesh> sdfText;
  std::vector<std::string> _tips;
  static inline int _tipIndex = -1;
};
