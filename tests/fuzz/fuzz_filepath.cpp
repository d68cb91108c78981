// libFuzzer target for the launcher's path splitting. Each input is one path: its
// first byte chooses the separators (bit 0: Windows or slash) and how the rest is
// read (bit 1: as UTF-8, or as raw UTF-16 code units, lone surrogates included).
// Any broken property aborts, which libFuzzer reports as a finding.

#include "FilePath.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what, const QString& path)
{
    if (holds)
        return;
    // Code units in hex: the path may hold NULs, lone surrogates or control codes.
    std::fprintf(stderr, "splitPath: %s, for the path of UTF-16 units:", what);
    for (QChar c : path)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

QString decode(const std::uint8_t* data, std::size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString path(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < path.size(); ++i)
        path[i] = QChar(static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
    return path;
}

bool isSeparator(QChar c, lanceval::PathStyle style)
{
    if (style == lanceval::PathStyle::Windows)
        return c == QLatin1Char('\\') || c == QLatin1Char(':');
    return c == QLatin1Char('/');
}

bool hasSeparator(const QString& s, lanceval::PathStyle style)
{
    for (QChar c : s) {
        if (isSeparator(c, style))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto style = (data[0] & 1) ? lanceval::PathStyle::Windows : lanceval::PathStyle::Slash;
    const QString path = decode(data + 1, size - 1, (data[0] & 2) != 0);
    const QChar main = style == lanceval::PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');

    const lanceval::PathParts parts = lanceval::splitPath(path, style);

    // The name is everything after the last separator.
    require(!hasSeparator(parts.name, style), "the name holds a separator", path);
    require(path.endsWith(parts.name), "the name does not end the path", path);
    const qsizetype cut = path.size() - parts.name.size();
    require(cut == 0 || isSeparator(path.at(cut - 1), style),
            "the name does not start after a separator", path);

    // The folder is the path before the name, with or without its last separator,
    // and a path without one has no folder.
    require(path.startsWith(parts.folder), "the folder does not start the path", path);
    if (cut == 0) {
        require(parts.folder.isEmpty(), "a bare name has a folder", path);
    } else if (parts.folder.size() == cut) {
        // The separator stays: a colon, a leading separator, or one after another.
        const QChar last = path.at(cut - 1);
        require(last != main || cut == 1 || isSeparator(path.at(cut - 2), style),
                "a separator after a name stayed in the folder", path);
    } else {
        // The separator is dropped: only the main one, after a name's last letter.
        require(parts.folder.size() == cut - 1, "the folder lost more than its separator", path);
        require(path.at(cut - 1) == main, "a drive's colon was dropped", path);
        require(cut >= 2 && !isSeparator(path.at(cut - 2), style),
                "a separator dropped after another", path);
    }

    // The extension is the name's end from its last dot, or nothing.
    const qsizetype dot = parts.name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        require(parts.extension.isEmpty(), "an extension without a dot", path);
    else
        require(parts.extension == parts.name.mid(dot), "the extension is not the name's end",
                path);

    require(lanceval::playerPath(parts.folder, style)
                == parts.folder + main + QStringLiteral("QUB"),
            "the player is not the folder's QUB", path);
    return 0;
}
