#pragma once
#include <map>
#include <string_view>
#include <vector>

class Object;

// Field-by-field copies through the Fields() lists, with no file format in between. Every field the
// source's list visits is set on the target, an object of the same type, as a reader would set it
// (setters of properties run where the value changes). References keep their targets, so an asset
// shared by pointer stays shared; lists are copied element by element and records field by field.
// A top-level field whose name is in `skip` keeps the target's own value.
namespace FieldCopy {
using Names = std::vector<std::string_view>;

// The source's list is only read.
void Copy(const Object& from, Object& to, const Names& skip = {});
// As Copy, with every reference to an object in `remap` taking its counterpart instead (a copied
// tree's references into itself). False, with nothing logged, when the two lists visit differently.
bool CopyRemapped(const Object& from, Object& to, const std::map<Object*, Object*>* remap);
}  // namespace FieldCopy
