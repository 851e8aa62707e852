#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "core/attributes/FieldAttribute.h"
#include "engine/base/FieldVisitor.h"

// Implemented by the visitors that read annotations (the field listing behind the reflection
// helpers); every other visitor passes annotations by.
class FieldAnnotationSink {
 public:
  virtual ~FieldAnnotationSink() = default;
  // Belongs to the field the list named last.
  virtual void Annotate(std::shared_ptr<const FieldAttribute> attribute) = 0;
};

// Annotates the field a Fields(visitor) list has just named:
//   v.Field("_guid", _guid);
//   AnnotateField(v, HideFieldAttribute());
// Loading, saving and copying never see it; the annotation is only made for a visitor that reads it.
template <class A>
void AnnotateField(FieldVisitor& v, A attribute) {
  static_assert(std::is_base_of_v<FieldAttribute, A>, "annotations derive from FieldAttribute");
  if (auto* sink = dynamic_cast<FieldAnnotationSink*>(&v))
    sink->Annotate(std::make_shared<const A>(std::move(attribute)));
}
