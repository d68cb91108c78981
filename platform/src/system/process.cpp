#include "platform/system/process.h"

#include "platform/system/process_p.h"

#include <QProcess>

#include <utility>

namespace platform {
namespace {

bool recording = false;
QList<ProgramStart> record;

} // namespace

bool startDetached(QProcess& process)
{
    const bool started = process.startDetached();
    if (recording)
        record << ProgramStart{process.program(), process.arguments(), started};
    return started;
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    return startDetached(process);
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
