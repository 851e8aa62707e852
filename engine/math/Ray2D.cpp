#include "engine/math/Ray2D.h"
