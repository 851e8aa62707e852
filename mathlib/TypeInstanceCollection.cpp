#include "mathlib/TypeInstanceCollection.h"
