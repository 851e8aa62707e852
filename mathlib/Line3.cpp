#include "mathlib/Line3.h"
