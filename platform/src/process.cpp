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
    // The command interpreter runs a batch file as the system does when one is
    // opened. It reads its command line as a command of its own, where quotes keep
    // "&", "|", "<", ">", "^", ";" and blanks plain, but not "%": it would still
    // expand %NAME% inside them. So the path reaches it through a variable of the
    // new process's environment, expanded once into the quoted command and never
    // read again; /s takes the outer quotes off the command and keeps the inner ones,
    // /v:off leaves "!" plain and /d runs no start-up command of the user's. A quote
    // cannot stand in a Windows file name and could end the quoted name early: such a
    // path is not started.
    QProcess process;
    if (path.isEmpty() || path.contains(QLatin1Char('"')))
        return startDetached(process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    process.setProgram(environment.value(QStringLiteral("ComSpec"), QStringLiteral("cmd.exe")));
    process.setNativeArguments(QStringLiteral("/d /v:off /s /c \"\"%ORVIK_BATCH_FILE%\"\""));
    environment.insert(QStringLiteral("ORVIK_BATCH_FILE"), path);
    process.setProcessEnvironment(environment);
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
