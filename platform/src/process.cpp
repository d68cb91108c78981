#include "platform/process.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <utility>

namespace platform {
namespace {

bool recording = false;
QList<ProgramStart> record;

bool startDetached(QProcess& process)
{
    const bool started = process.startDetached();
    if (recording)
        record << ProgramStart{process.program(), process.arguments(), started};
    return started;
}

} // namespace

bool startProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    return startDetached(process);
}

bool startBatchFile(const QString& path)
{
#ifdef Q_OS_WIN
    // The interpreter takes the rest of its line as one command; /s with the whole
    // quoted once more keeps the path's own quotes, so that "&", "^", ";" and
    // blanks in it are plain characters of the name.
    // A "%" is the one character this cannot keep plain: the interpreter has no
    // escape for it inside quotes.
    QProcess process;
    process.setProgram(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ComSpec"),
                                                                      QStringLiteral("cmd.exe")));
    process.setNativeArguments(QStringLiteral("/d /s /c \"\"%1\"\"").arg(path));
    return startDetached(process);
#else
    return startProgram(path);
#endif
}

void setStartRecording(bool on)
{
    recording = on;
    if (!on)
        record.clear();
}

QList<ProgramStart> takeStartRecord()
{
    return std::exchange(record, {});
}

} // namespace platform
