#include "platform/system/process.h"

namespace platform {

bool startBatchFile(const QString& path)
{
    // Outside Windows a batch file is an executable file like any other.
    return startProgram(path);
}

} // namespace platform
