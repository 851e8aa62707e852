#pragma once
#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Image;
class Texture2D;

// The menu toggle for placing moves by hand. Off, an upgrade card's move joins the move list at
// once; on, the player places it. The choice is one flag for every toggle, kept in the preferences.
class MoveSettings : public Behaviour {
  CO_OBJECT(MoveSettings, Behaviour)
 public:
  static inline bool _canPlaceMoves = false;
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();
  static constexpr const char* kPreferenceKey = "Settings__canPlaceMoves";

  std::shared_ptr<Texture2D> _checkedIcon, _uncheckedIcon;
  Ref<Image> _buttonImage;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  // The button's click: flips the flag, stores it at once and shows it.
  void CanPlaceMoves();
  // Shows the checked or unchecked icon for the flag.
  void SetMoveSettings();
};
