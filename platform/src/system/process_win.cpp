#include "platform/system/process.h"

#include "platform/system/process_p.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>

namespace platform {

bool startBatchFile(const QString& path)
{
    // The interpreter takes the rest of its line as one command; /s with the whole
    // quoted once more keeps the path's own quotes, so that "&", "|", "<", ">", "^",
    // "(", ";" and blanks in it are plain characters of the name. Three things
    // would still be read in the name: a quotation mark would end the quoted name
    // early, a line break would end the command, and "%" would expand a variable
    // (%NAME%), for which the interpreter has no escape inside quotes. The first two
    // cannot stand in a Windows file name and the third seldom does: a path holding
    // any of them is not started.
    QProcess process;
    const bool plain = !path.isEmpty() && std::none_of(path.cbegin(), path.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('%') || c.unicode() < 0x20;
    });
    if (plain) {
        process.setProgram(
            QProcessEnvironment::systemEnvironment().value(QStringLiteral("ComSpec"),
                                                           QStringLiteral("cmd.exe")));
        process.setNativeArguments(QStringLiteral("/d /s /c \"\"%1\"\"").arg(path));
    }
    return startDetached(process);
}

} // namespace platform
