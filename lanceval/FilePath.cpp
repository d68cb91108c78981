#include "FilePath.h"

#include <platform/system/files.h>

namespace lanceval {
namespace {

QChar mainSeparator(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

bool isSeparator(QChar c, PathStyle style)
{
    if (style == PathStyle::Windows)
        return c == QLatin1Char('\\') || c == QLatin1Char(':');
    return c == QLatin1Char('/');
}

} // namespace

PathStyle systemPathStyle()
{
    return platform::windowsFileNames() ? PathStyle::Windows : PathStyle::Slash;
}

PathParts splitPath(const QString& path, PathStyle style)
{
    qsizetype last = path.size() - 1;
    while (last >= 0 && !isSeparator(path.at(last), style))
        --last;

    PathParts parts;
    parts.name = path.mid(last + 1);
    if (last >= 0) {
        // A drive's colon, a doubled separator or a leading one keeps the final
        // separator: without it the folder would name another place.
        const bool keepSeparator = path.at(last) != mainSeparator(style) || last == 0
            || isSeparator(path.at(last - 1), style);
        parts.folder = path.left(keepSeparator ? last + 1 : last);
    }
    const qsizetype dot = parts.name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        parts.extension = parts.name.mid(dot);
    return parts;
}

QString playerPath(const QString& folder, PathStyle style)
{
    return folder + mainSeparator(style) + QStringLiteral("QUB");
}

} // namespace lanceval
