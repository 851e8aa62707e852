#include "engine/math/Ray.h"
