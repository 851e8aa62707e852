#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TextMesh;

// The friend named on the job application, on a sign in the world: shown in capitals for a few
// seconds of play near it, then gone.
class FriendsNameText : public Behaviour {
  CO_OBJECT(FriendsNameText, Behaviour)
 public:
  // The name as it is typed, shared by every sign; empty until then (the saved one stands in).
  static inline std::string friendNameText;
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;

  float Counter() const { return counter; }
  static constexpr float kNearHeight = 4.0f;

 private:
  float _displayTime = 7.0f;
  float counter = 0.0f;
  bool _firstFrame = true;
  Ref<TextMesh> _text;
};
