#pragma once

// For tests that look at what a program started, and for the system's own ways of
// starting one (process_win.cpp); the programs never use it.

#include "platform/system/process.h"

#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// Every start asked for: what was to be started and whether it did. Off unless
// switched on.
struct ProgramStart {
    QString program;
    QStringList arguments;
    bool started = false;
};
void setStartRecording(bool on);
QList<ProgramStart> takeStartRecord();

// Starts the process set up in `process`, unwatched, and records the start while
// recording is on. Every start goes through here.
bool startDetached(QProcess& process);

} // namespace platform
