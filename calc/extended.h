#pragma once

#include "calc/native_extended.h"
#include "calc/soft_extended.h"

namespace vintrel {

// The extended type of every conversion and every intermediate of the turn
// count: a 64-bit significand, rounded to nearest with ties to even. The x87
// unit provides it where there is one; elsewhere, or when the build asks for
// it, the software implementation gives the same bits.
#if VINTREL_HAVE_NATIVE_EXTENDED && !VINTREL_SOFT_EXTENDED
using Extended = NativeExtended;
#else
using Extended = SoftExtended;
#endif

}  // namespace vintrel
