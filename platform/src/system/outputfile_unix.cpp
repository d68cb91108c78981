#include "platform/system/outputfile.h"

#include "core/os.h"
#include "system/outputfile_p.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// A file descriptor as a device that keeps nothing back: each write reaches the
// system before it returns, in full or with the system's reason for failing. (A
// buffered QFile reports a write that only partly fits as a failure without a
// reason, and the first bytes of its last flush may go out unnoticed.)
class FileSink : public QIODevice {
public:
    explicit FileSink(int handle)
        : m_handle(handle)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    ~FileSink() override { closeHandle(); }

    int handle() const { return m_handle; }

    bool isSequential() const override { return true; }

    // Puts the bytes on the disk and closes the file; false, with the reason, if
    // either failed.
    bool finish()
    {
        if (::fsync(m_handle) != 0)
            return failed();
        const int handle = std::exchange(m_handle, -1);
        QIODevice::close();
        if (::close(handle) != 0)
            return failed();
        return true;
    }

    void closeHandle()
    {
        if (m_handle >= 0)
            ::close(std::exchange(m_handle, -1));
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* bytes, qint64 length) override
    {
        qint64 done = 0;
        while (done < length) {
            const ssize_t written = ::write(m_handle, bytes + done, size_t(length - done));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                failed();
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    bool failed()
    {
        setErrorString(qt_error_string(errno));
        return false;
    }

    int m_handle;
};

// A file without a name in `folder`, or -1: not every file system has them, and a
// web page's has none.
int openUnnamed([[maybe_unused]] const QByteArray& folder)
{
#ifdef O_TMPFILE
    if (!os::kWebPage)
        return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    return -1;
}

} // namespace

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool OutputFile::open()
{
    const QFileInfo final(m_path);
    if (final.isDir() && !final.isSymLink())
        return fail(QStringLiteral("a folder has that name"));
    const int unnamed = openUnnamed(QFile::encodeName(final.absolutePath()));
    if (unnamed >= 0) {
        m_device = std::make_unique<FileSink>(unnamed);
        return true;
    }
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString name = temporaryName(m_path);
        const int named = ::open(QFile::encodeName(name).constData(),
                                 O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (named >= 0) {
            m_temporary = name;
            m_device = std::make_unique<FileSink>(named);
            return true;
        }
        if (errno != EEXIST)
            return fail(qt_error_string(errno));
    }
    return fail(QStringLiteral("no free temporary name"));
}

// Gives the unnamed file a temporary name, which the final one then replaces.
bool OutputFile::giveName()
{
#ifdef O_TMPFILE
    if (!os::kWebPage) {
        const auto* sink = static_cast<FileSink*>(m_device.get());
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(sink->handle());
        for (int tries = 0; tries < kNameTries; ++tries) {
            const QString name = temporaryName(m_path);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                         AT_SYMLINK_FOLLOW)
                == 0) {
                m_temporary = name;
                return true;
            }
            if (errno != EEXIST)
                return fail(qt_error_string(errno));
        }
        return fail(QStringLiteral("no free temporary name"));
    }
#endif
    return fail(QStringLiteral("the file has no name"));
}

bool OutputFile::closeDevice()
{
    // The disk may only find out now that the bytes do not fit.
    auto* sink = static_cast<FileSink*>(m_device.get());
    if (!sink->finish())
        return fail(sink->errorString());
    return true;
}

} // namespace platform
