#include "platform/system/outputfile.h"

#include "system/outputfile_p.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdWString());
}

bool OutputFile::open()
{
    const QFileInfo final(m_path);
    if (final.isDir() && !final.isSymLink())
        return fail(QStringLiteral("a folder has that name"));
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
}

// Every temporary file has a name from the start here.
bool OutputFile::giveName()
{
    return fail(QStringLiteral("the file has no name"));
}

bool OutputFile::closeDevice()
{
    auto* file = static_cast<QFile*>(m_device.get());
    file->close();
    if (file->error() != QFileDevice::NoError)
        return fail(file->errorString());
    return true;
}

} // namespace platform
