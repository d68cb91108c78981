#pragma once

class QProcess;

namespace platform {

// Starts the process set up in `process`, unwatched, and records the start while
// recording is on (setStartRecording). Every start goes through here.
bool startDetached(QProcess& process);

} // namespace platform
