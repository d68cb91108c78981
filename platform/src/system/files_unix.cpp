#include "platform/system/files.h"

namespace platform {

bool windowsFileNames()
{
    // A slash between a path's parts, and no drives.
    return false;
}

} // namespace platform
