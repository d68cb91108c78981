#pragma once

#include <QString>

namespace platform {

// Deletes the file at `path`. Returns whether it did; a missing file, a folder or
// a file that may not be deleted is left alone and gives false.
bool deleteFile(const QString& path);

// Whether the system names files as Windows does: a drive's letter and colon, and a
// backslash between a path's parts (C:\TUTO\ALCOOLS.QUB). Only there do Windows's
// own folders (C:\WINDOWS) exist.
bool windowsFileNames();

} // namespace platform
