#include "platform/drawing/fpmode.h"

#include <cfenv>

namespace platform {

void setFloatingPointMode()
{
#if defined(__i386__) || defined(__x86_64__)
    // x87 control word: all exceptions masked (0x3F), precision control 11 (64-bit
    // mantissa), rounding control 00 (to nearest). long double arithmetic runs here.
    unsigned short controlWord = 0x037F;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
    // SSE arithmetic (double) and the C library rounding functions.
    std::fesetround(FE_TONEAREST);
}

} // namespace platform
