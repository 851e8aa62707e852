#include "core/attributes/FieldLister.h"

void FieldLister::Name(const char* name) {
  if (name != nullptr) _fields.emplace_back(name, _declaringType);
}

void FieldLister::Annotate(std::shared_ptr<const FieldAttribute> attribute) {
  // An annotation before any field has nothing to belong to.
  if (!_fields.empty()) _fields.back().AddAttribute(std::move(attribute));
}
