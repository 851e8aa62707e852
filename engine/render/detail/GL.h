#pragma once
// GL entry points for the render layer only (loaded through epoxy).
#include <epoxy/gl.h>
