#pragma once

// Base of the annotations attached to a serialised field. The authoring tools read them to draw,
// limit or hide the field; at run time they only hold their values.
class FieldAttribute {
 public:
  virtual ~FieldAttribute() = default;
};
