#include "mathlib/AutoDictionary.h"
