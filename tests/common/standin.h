#pragma once

// A stand-in for a program that tests expect to be started: a shell script that
// records how it was started (the path it was started by, its working directory
// and its arguments, each exactly) into a new file of a record folder, then ends.

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace testkit {

struct StartedProgram {
    QString program;
    QString workDir;
    QStringList arguments;
};

// Writes the stand-in at `path`, executable unless asked otherwise.
inline bool writeStandIn(const QString& path, const QString& recordDir, bool executable = true)
{
    QString quoted = recordDir;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "record='%1'/$$\n"
                       "{ printf '%s\\0' \"$0\"; pwd -P | tr -d '\\n'; printf '\\0%s\\0' \"$#\"; "
                       "[ $# -eq 0 ] || printf '%s\\0' \"$@\"; } >\"$record.part\"\n"
                       "mv \"$record.part\" \"$record\"\n")
            .arg(quoted);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(script.toUtf8());
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    return file.setPermissions(permissions);
}

// The finished records of the folder, oldest first by name.
inline QList<StartedProgram> startedPrograms(const QString& recordDir)
{
    QList<StartedProgram> found;
    const QDir folder(recordDir);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String(".part")))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = file.readAll().split('\0');
        if (fields.size() < 3)
            continue;
        StartedProgram started{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]), {}};
        const int count = fields[2].toInt();
        for (int k = 0; k < count && 3 + k < fields.size(); ++k)
            started.arguments << QString::fromUtf8(fields[3 + k]);
        found << started;
    }
    return found;
}

} // namespace testkit
