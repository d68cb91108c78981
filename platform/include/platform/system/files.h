#pragma once

#include <QString>

namespace platform {

// Deletes the file at `path`. Returns whether it did; a missing file, a folder or
// a file that may not be deleted is left alone and gives false.
bool deleteFile(const QString& path);

} // namespace platform
