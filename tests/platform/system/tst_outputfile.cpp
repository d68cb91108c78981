// Files written whole or not at all (OutputFile), as the recorder and Ctrl+S write
// them: the final name holds what it held until the commit, takes the file whole
// then (a link there replaced, not followed), and a file discarded, never
// committed or refused leaves nothing behind, with the system's reason said.

#include <platform/system/outputfile.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

using platform::OutputFile;

namespace {

const QByteArray kWritten = QByteArrayLiteral("written whole\n");

// The entries of a folder, hidden ones too, each with what it holds, or where it
// leads for a link: what a write left there.
QStringList entries(const QString& folder)
{
    QStringList found;
    const QFileInfoList all = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                             | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name);
    for (const QFileInfo& entry : all) {
        QString what;
        if (entry.isSymLink()) {
            what = QStringLiteral("-> ") + QFileInfo(entry.symLinkTarget()).fileName();
        } else if (entry.isDir()) {
            what = QStringLiteral("folder");
        } else {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly))
                what = QString::fromLatin1(file.readAll().toPercentEncoding(" "));
        }
        found << entry.fileName() + QStringLiteral(": ") + what;
    }
    return found;
}

// The entries less the temporary file of `name`, hidden beside it (.NAME.1a2b3c4d),
// which only a system without files lacking a name shows before the commit.
QStringList withoutTemporary(QStringList found, const QString& name)
{
    const QRegularExpression temporary(
        QStringLiteral("^\\.%1\\.[0-9a-f]{8}: ").arg(QRegularExpression::escape(name)));
    found.removeIf([&](const QString& entry) { return temporary.match(entry).hasMatch(); });
    return found;
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT

private slots:
    void commitTakesTheFinalName_data();
    void commitTakesTheFinalName();
    void uncommittedLeavesNothing_data();
    void uncommittedLeavesNothing();
    void refusedSaysWhy_data();
    void refusedSaysWhy();
    void failedWriteSaysWhyAndLeavesNothing();
    void nativePathNamesTheSameFile();
};

void TestOutputFile::commitTakesTheFinalName_data()
{
    QTest::addColumn<QString>("before"); // what is at the final name: nothing, a file, a link
    QTest::newRow("a new name") << "";
    QTest::newRow("over a file") << "file";
    QTest::newRow("over a link, replaced and not followed") << "link";
}

void TestOutputFile::commitTakesTheFinalName()
{
    QFETCH(QString, before);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("out"));
    const QString elsewhere = top.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString path = folder + QStringLiteral("/picture.png");
    const QString target = elsewhere + QStringLiteral("/precious");
    {
        QFile precious(target);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("keep me");
    }
    if (before == QLatin1String("file")) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    } else if (before == QLatin1String("link")) {
        QVERIFY(QFile::link(target, path));
    }
    const QStringList atFirst = entries(folder);

    OutputFile file(path);
    QCOMPARE(file.fileName(), path);
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QCOMPARE(file.device()->write(kWritten), qint64(kWritten.size()));
    // Until the commit the final name holds what it held.
    QCOMPARE(withoutTemporary(entries(folder), QStringLiteral("picture.png")), atFirst);
    QVERIFY2(file.commit(), qPrintable(file.errorString()));
    QCOMPARE(file.errorString(), QString());

    QCOMPARE(entries(folder), QStringList{"picture.png: written whole%0A"});
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(entries(elsewhere), QStringList{"precious: keep me"});
}

void TestOutputFile::uncommittedLeavesNothing_data()
{
    QTest::addColumn<bool>("discarded"); // else the file is destroyed uncommitted
    QTest::addColumn<bool>("existing");
    QTest::newRow("discarded") << true << false;
    QTest::newRow("discarded, over a file") << true << true;
    QTest::newRow("destroyed uncommitted") << false << false;
    QTest::newRow("destroyed uncommitted, over a file") << false << true;
}

void TestOutputFile::uncommittedLeavesNothing()
{
    QFETCH(bool, discarded);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record.gif"));
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QStringList before = entries(folder.path());

    auto file = std::make_unique<OutputFile>(path);
    QVERIFY2(file->open(), qPrintable(file->errorString()));
    QCOMPARE(file->device()->write(kWritten), qint64(kWritten.size()));
    if (discarded) {
        file->discard();
        QCOMPARE(entries(folder.path()), before);
        // Nothing is left to commit.
        QVERIFY(!file->commit());
        QCOMPARE(file->errorString(),
                 QStringLiteral("cannot write %1: the file is not open").arg(path));
    }
    file.reset();
    QCOMPARE(entries(folder.path()), before);
}

void TestOutputFile::refusedSaysWhy_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder at the name") << "folder"
                                          << "a folder has that name";
    QTest::newRow("under a file") << "file/picture.png" << reasonOf(ENOTDIR);
    QTest::newRow("in a missing folder") << "missing/picture.png" << reasonOf(ENOENT);
}

void TestOutputFile::refusedSaysWhy()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QVERIFY(QDir(top.path()).mkdir(QStringLiteral("folder")));
    {
        QFile file(top.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = entries(top.path());
    const QString path = top.filePath(place);

    OutputFile file(path);
    QVERIFY(!file.open());
    QCOMPARE(file.reason(), reason);
    QCOMPARE(file.errorString(), QStringLiteral("cannot write %1: %2").arg(path, reason));
    QVERIFY(file.device() == nullptr);
    QVERIFY(!file.commit());
    // The first fault is the one told.
    QCOMPARE(file.reason(), reason);
    QCOMPARE(entries(top.path()), before);
}

void TestOutputFile::failedWriteSaysWhyAndLeavesNothing()
{
#ifdef Q_OS_LINUX
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record.gif"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QStringList before = entries(folder.path());

    // A full disk: no write past the first bytes of any file, the signal that would
    // end the program ignored, as a program handling the failure has it.
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    auto* const previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{rlim_t(100), saved.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &tiny) == 0);
    qint64 written = 0;
    QString error;
    {
        OutputFile file(path);
        if (file.open()) {
            written = file.device()->write(QByteArray(1000, 'x'));
            error = file.device()->errorString();
        } else {
            error = file.reason();
        }
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // Each write goes straight to the system, which says why it refused.
    QCOMPARE(written, qint64(-1));
    QCOMPARE(error, reasonOf(EFBIG));
    QCOMPARE(entries(folder.path()), before);
#else
    QSKIP("no full disk to be had here");
#endif
}

void TestOutputFile::nativePathNamesTheSameFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("élève « 2 ».png"));
    QVERIFY(!std::filesystem::exists(platform::nativePath(path)));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(std::filesystem::is_regular_file(platform::nativePath(path)));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
