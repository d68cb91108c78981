#include "platform/system/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// How many random temporary names are tried before giving up.
constexpr int kNameTries = 100;

// A name for the temporary file beside the final one, hidden and unlikely to be
// taken: DIR/.NAME.1a2b3c4d
QString temporaryName(const QString& path)
{
    const QFileInfo final(path);
    return final.dir().filePath(
        QStringLiteral(".%1.%2")
            .arg(final.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

#ifdef Q_OS_UNIX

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

#endif

} // namespace

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

OutputFile::OutputFile(QString path)
    : m_path(std::move(path))
{
}

OutputFile::~OutputFile()
{
    discard();
}

QIODevice* OutputFile::device()
{
    return m_device.get();
}

bool OutputFile::fail(const QString& reason)
{
    if (m_error.isEmpty()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(m_path, reason);
        m_reason = reason;
    }
    discard();
    return false;
}

bool OutputFile::open()
{
    const QFileInfo final(m_path);
    if (final.isDir() && !final.isSymLink())
        return fail(QStringLiteral("a folder has that name"));
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(final.absolutePath());
#if defined(O_TMPFILE) && !defined(Q_OS_WASM)
    // A file without a name in the folder; not every file system has them.
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        m_device = std::make_unique<FileSink>(unnamed);
        return true;
    }
#endif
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
#else
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString name = temporaryName(m_path);
        auto file = std::make_unique<QFile>(name);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_temporary = name;
            m_device = std::move(file);
            return true;
        }
        if (!QFileInfo::exists(name))
            return fail(file->errorString());
    }
    return fail(QStringLiteral("no free temporary name"));
#endif
}

// Gives the unnamed file a temporary name, which the final one then replaces.
bool OutputFile::giveName()
{
#if defined(Q_OS_UNIX) && defined(O_TMPFILE) && !defined(Q_OS_WASM)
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
#else
    return fail(QStringLiteral("the file has no name"));
#endif
}

bool OutputFile::commit()
{
    if (!m_device)
        return fail(QStringLiteral("the file is not open"));
    if (m_temporary.isEmpty() && !giveName())
        return false;
#ifdef Q_OS_UNIX
    // The disk may only find out now that the bytes do not fit.
    auto* sink = static_cast<FileSink*>(m_device.get());
    if (!sink->finish())
        return fail(sink->errorString());
#else
    auto* file = static_cast<QFile*>(m_device.get());
    file->close();
    if (file->error() != QFileDevice::NoError)
        return fail(file->errorString());
#endif
    std::error_code failure;
    std::filesystem::rename(nativePath(m_temporary), nativePath(m_path), failure);
    if (failure)
        return fail(QString::fromStdString(failure.message()));
    m_temporary.clear();
    m_device.reset();
    return true;
}

void OutputFile::discard()
{
    m_device.reset();
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        m_temporary.clear();
    }
}

} // namespace platform
