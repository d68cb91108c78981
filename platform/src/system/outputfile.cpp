#include "platform/system/outputfile.h"

#include "system/outputfile_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <system_error>
#include <utility>

namespace platform {

QString temporaryName(const QString& path)
{
    const QFileInfo final(path);
    return final.dir().filePath(
        QStringLiteral(".%1.%2")
            .arg(final.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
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

bool OutputFile::commit()
{
    if (!m_device)
        return fail(QStringLiteral("the file is not open"));
    if (m_temporary.isEmpty() && !giveName())
        return false;
    if (!closeDevice())
        return false;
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
