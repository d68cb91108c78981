#include "system/fonts_p.h"

namespace platform {

QStringList systemSansSerifSubstitutes()
{
    // Neither face is on a free desktop or in a page: the free faces stand in.
    return {};
}

} // namespace platform
