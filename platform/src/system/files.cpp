#include "platform/system/files.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool deleteFile(const QString& path)
{
    // A link is a file of its own: it goes, and what it points to stays.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return false;
    return QFile::remove(path);
}

} // namespace platform
