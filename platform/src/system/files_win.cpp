#include "platform/system/files.h"

namespace platform {

bool windowsFileNames()
{
    return true;
}

} // namespace platform
