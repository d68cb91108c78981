#include "system/fonts_p.h"

namespace platform {

QStringList systemSansSerifSubstitutes()
{
    // Windows has both faces. Where its bitmap "MS Sans Serif" is missing, its
    // outline successor stands in, then Arial, then the free faces.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")};
}

} // namespace platform
