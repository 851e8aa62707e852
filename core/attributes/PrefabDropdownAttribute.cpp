/*
 * Checks a component type when the attribute is built, so this constructor never stores a null or
 * unrelated type.
 */
#include "core/attributes/PrefabDropdownAttribute.h"

#include "engine/base/LibraryError.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"

PrefabDropdownAttribute::PrefabDropdownAttribute(const TypeInfo* type, bool allowNull) : _allowNull(allowNull) {
  // Null is refused as well; its message then ends without a name.
  if (!type || !type->IsAssignableTo(Component::StaticType()))
    throw LibraryError("Type is not a component type: " + (type ? type->Name() : std::string()),
                       LibraryError::Kind::Argument, "type");
  _type = type;
}
