#pragma once

#include <QString>

// How the launcher takes a chosen path apart. A path is split at its separators:
// on Windows a backslash or a colon (C:\TUTO\ALCOOLS.QUB, C:ALCOOLS.QUB), on other
// systems a slash. The rules are the same for both.
namespace lanceval {

enum class PathStyle { Windows, Slash };

// The style of the system the program runs on.
PathStyle systemPathStyle();

struct PathParts {
    // What follows the last separator: all of the path if it has none.
    QString name;
    // The path up to and including its last separator, except that a final
    // backslash (or slash) is dropped when the character before it is not a
    // separator: C:\TUTO\ALCOOLS.QUB gives C:\TUTO, C:\ALCOOLS.QUB gives C:\,
    // C:ALCOOLS.QUB gives C:, and a bare name gives nothing.
    QString folder;
    // From the last "." to the end, dot included, if that dot lies in the name.
    QString extension;
};

PathParts splitPath(const QString& path, PathStyle style = systemPathStyle());

// The tutorial player of a folder: the folder, a separator and "QUB". A folder
// that keeps its separator (a drive's root) gives two separators in a row, which
// the system reads as one.
QString playerPath(const QString& folder, PathStyle style = systemPathStyle());

} // namespace lanceval
