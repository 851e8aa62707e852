#pragma once
#include "core/attributes/FieldAttribute.h"

// A stored field the inspector does not show.
class HideFieldAttribute : public FieldAttribute {};
