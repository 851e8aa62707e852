#pragma once
#include "core/attributes/FieldAttribute.h"

// A field shown read-only (only while playing when asked).
class NotEditableAttribute : public FieldAttribute {
 public:
  explicit NotEditableAttribute(bool onlyShowInPlayMode = false) : OnlyShowInPlayMode(onlyShowInPlayMode) {}
  bool OnlyShowInPlayMode;
};
