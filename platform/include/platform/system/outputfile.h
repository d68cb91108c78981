#pragma once

#include <QIODevice>
#include <QString>
#include <filesystem>
#include <memory>

namespace platform {

// A path as the system's own file functions take it.
std::filesystem::path nativePath(const QString& path);

// A file written under a temporary name in its final folder, which takes its final
// name only once it is whole: every write done, the bytes on the disk and the file
// closed, each without an error. Until then the final name holds what it held
// before. Where the system offers it, the temporary file has no name at all until
// that moment, so that a recording killed half-way leaves nothing behind. Taking
// the final name replaces whatever is there: a file, or a link itself, never the
// link's target.
class OutputFile {
public:
    explicit OutputFile(QString path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file. False, with the reason, if it cannot be.
    bool open();

    // Where to write. Each write goes straight to the system, and one that fails
    // returns -1 with the system's reason as the device's error string.
    QIODevice* device();

    // Makes the written file the final one. False, with the reason, if any part
    // of that failed; the temporary file is gone then, and the final name untouched.
    bool commit();

    // Drops what was written.
    void discard();

    QString fileName() const { return m_path; }
    // "cannot write PATH: reason" once something failed.
    QString errorString() const { return m_error; }
    // The reason alone, most often the system's own words.
    QString reason() const { return m_reason; }

private:
    bool fail(const QString& reason);
    // These two, open() and nativePath() are each system's own
    // (outputfile_unix.cpp, outputfile_win.cpp); the rest is shared.
    bool giveName();
    // Closes the device, the bytes on the disk; false, with the reason, if that failed.
    bool closeDevice();

    QString m_path;
    QString m_temporary; // the temporary file's name, once it has one
    std::unique_ptr<QIODevice> m_device;
    QString m_error;
    QString m_reason;
};

} // namespace platform
