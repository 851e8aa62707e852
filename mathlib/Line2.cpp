#include "mathlib/Line2.h"
