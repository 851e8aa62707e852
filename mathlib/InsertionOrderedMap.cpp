#include "mathlib/InsertionOrderedMap.h"
