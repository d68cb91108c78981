#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// Starts `program` as a new process and neither waits for it nor watches it. Each
// argument reaches the program as one argument exactly as it stands: there is no
// shell in between and nothing is split at blanks or read for quotes, ";", "$" and
// the like. The new process shares this one's working directory and environment.
// A program named without extension is found by the system's rules (on Windows
// ".exe" is tried). Returns whether the process started.
bool startProgram(const QString& program, const QStringList& arguments = {});

// Starts a batch file as a new process, unwatched like the above: on Windows
// through the command interpreter, with the whole path as one quoted name that
// nothing in it can break out of (a path holding a quotation mark, a "%" or a
// control character, which the interpreter would read, is not started and the
// start is reported as failed), on other systems as the executable file it is.
bool startBatchFile(const QString& path);

} // namespace platform
