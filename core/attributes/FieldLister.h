/*
 * Turns a visitor walk into a flat list of field descriptions. The typed callbacks ignore the
 * value and its limits and pass just the name to one private method, which appends an entry
 * carrying the declaring type. An annotation joins the entry appended last, so it has to arrive
 * after its own field and before the next one.
 */
#pragma once
#include <vector>

#include "core/attributes/FieldAnnotations.h"
#include "core/attributes/FieldInfo.h"
#include "engine/base/FieldVisitor.h"

// Collects the top-level fields a Fields(visitor) list names, in order, with their annotations.
// It only looks: records and lists are named but not entered.
class FieldLister final : public FieldVisitor, public FieldAnnotationSink {
 public:
  explicit FieldLister(const TypeInfo* declaringType = nullptr) : _declaringType(declaringType) {}

  const std::vector<FieldInfo>& Listed() const { return _fields; }
  // Moves the list out of the lister, so take it once, when the walk is over, and do any reading
  // through Listed() before that.
  std::vector<FieldInfo> TakeListed() { return std::move(_fields); }

  void Bool(const char* name, bool&) override { Name(name); }
  void Int(const char* name, int64_t&, int64_t, int64_t) override { Name(name); }
  void Float(const char* name, float&) override { Name(name); }
  void Double(const char* name, double&) override { Name(name); }
  void String(const char* name, std::string&) override { Name(name); }
  void Enum(const char* name, int64_t&, const EnumTable&) override { Name(name); }
  void Floats(const char* name, float*, int, int) override { Name(name); }
  void Ints(const char* name, int64_t*, int, int64_t, int64_t) override { Name(name); }
  void Reference(const char* name, RefSlot&) override { Name(name); }
  void Record(const char* name, RecordSlot&) override { Name(name); }
  void List(const char* name, ListSlot&) override { Name(name); }

  void Annotate(std::shared_ptr<const FieldAttribute> attribute) override;

 private:
  void Name(const char* name);

  const TypeInfo* _declaringType;
  std::vector<FieldInfo> _fields;
};
