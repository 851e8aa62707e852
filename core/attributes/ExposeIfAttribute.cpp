/*
 * Decides whether a field shows by reading another member of the same object. EvaluateCondition
 * passes a FieldFinder through the object's own Fields list, and asks TypeProperties only when no
 * field has the name.
 */
#include "core/attributes/ExposeIfAttribute.h"

#include <optional>

#include "core/attributes/TypeProperties.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

namespace {
// Reads one top-level field by name; everything else is skipped.
class FieldFinder final : public FieldVisitor {
 public:
  explicit FieldFinder(const std::string& name) : _name(name) {}
  std::optional<ExposeIfAttribute::Value> found;
  bool any = false;

  void Bool(const char* n, bool& v) override { Take(n, v); }
  void Int(const char* n, int64_t& v, int64_t, int64_t) override { Take(n, static_cast<long long>(v)); }
  void Float(const char* n, float& v) override { Take(n, v); }
  void Double(const char* n, double& v) override { Take(n, v); }
  void String(const char* n, std::string& v) override { Take(n, v); }
  void Enum(const char* n, int64_t& v, const EnumTable&) override {
    Take(n, ExposeIfAttribute::EnumValue{static_cast<long long>(v)});
  }
  void Floats(const char* n, float*, int, int) override { Other(n); }
  void Ints(const char* n, int64_t*, int, int64_t, int64_t) override { Other(n); }
  void Reference(const char* n, RefSlot&) override { Other(n); }
  void Record(const char* n, RecordSlot&) override { Other(n); }
  void List(const char* n, ListSlot&) override { Other(n); }

 private:
  template <class V>
  void Take(const char* n, V v) {
    // The first field of that name wins; later ones are ignored.
    if (!any && n && _name == n) {
      any = true;
      found = ExposeIfAttribute::Value(std::move(v));
    }
  }
  void Other(const char* n) {
    if (!any && n && _name == n) any = true;  // present, but never equal to a plain value
  }
  // A reference, so the finder must not outlive the name; EvaluateCondition keeps it local.
  const std::string& _name;
};
}  // namespace

bool ExposeIfAttribute::EvaluateCondition(Object& obj) const {
  FieldFinder finder(_fieldName);
  obj.Fields(finder);
  // A field of the name settles the answer, even a list or reference, which leaves found empty and
  // gives false. Variants differ when their kinds do: an integer field holding 1 does not match
  // true.
  if (finder.any) return finder.found && *finder.found == _value;
  if (const TypeProperties::Getter* property = TypeProperties::Find(obj.GetType(), _fieldName))
    return (*property)(obj) == _value;
  return true;
}
