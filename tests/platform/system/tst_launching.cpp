// Files and other programs: the open-file dialog (its filters, the file it keeps, a
// file that must exist, typed names taken as they stand, the working folder it
// leaves in the chosen file's folder), starting programs with their arguments whole and reporting
// the starts that fail, and deleting files.

#include "filedialogkit.h"
#include "standin.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/fpmode.h>
#include <platform/system/files.h>
#include <platform/system/opendialog.h>
#include <platform/system/process_p.h>
#include <platform/widgets/form.h>

#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestLaunching : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Open-file dialog.
    void openDialogNameFilters_data();
    void openDialogNameFilters();
    void openDialogKeepsConfirmedFile();
    void openDialogFileMustExist();
    void openDialogTakesTypedNameAsItStands_data();
    void openDialogTakesTypedNameAsItStands();
    void openDialogLeavesWorkingFolderInChosenFolder();

private:
    QString m_workingFolder;

    // Starting programs and deleting files.
    void startProgramPassesArgumentsWhole();
    void startFailuresAreReported();
    void deleteFile_data();
    void deleteFile();
};

void TestLaunching::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
    m_workingFolder = QDir::currentPath();
}

void TestLaunching::cleanup()
{
    // A confirmed dialog moves the working folder, maybe into a scratch folder that
    // is gone once its test ends.
    QDir::setCurrent(m_workingFolder);
}

// ---------------------------------------------------------------------------------
// Open-file dialog

void TestLaunching::openDialogNameFilters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("one type, trailing semicolon")
        << "chimie organique, structures|*.QUB;*.qub;"
        << QStringList{"chimie organique, structures (*.QUB *.qub)"};
    QTest::newRow("one type, four patterns")
        << "chimie organique, structures|*.QUB;*.qub;*.bat;*.BAT;"
        << QStringList{"chimie organique, structures (*.QUB *.qub *.bat *.BAT)"};
    QTest::newRow("two types") << "Textes|*.txt|Tout|*"
                               << QStringList{"Textes (*.txt)", "Tout (*)"};
    QTest::newRow("description without patterns is dropped")
        << "Textes|*.txt|Tout" << QStringList{"Textes (*.txt)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestLaunching::openDialogNameFilters()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, filters);

    QCOMPARE(OpenDialog::nameFilters(stored), filters);
}

void TestLaunching::openDialogKeepsConfirmedFile()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = QFileInfo(scratch.path()).canonicalFilePath();
    QVERIFY(QDir(root).mkpath(QStringLiteral("a b")));
    const QString start = root + QStringLiteral("/a b");

    Form form;
    form.resize(200, 100);
    auto* dialog = new OpenDialog(&form);
    dialog->setObjectName(QStringLiteral("Dialog1"));
    dialog->setFilter(QStringLiteral("Textes|*.txt;*.TXT;"));
    dialog->setInitialDir(start);
    QVERIFY(testkit::showAndActivate(form));
    QCOMPARE(dialog->fileName(), QString());

    // A typed name of a file that does not exist is confirmed as it stands.
    {
        testkit::FileDialogDriver driver(testkit::typeName(QStringLiteral("nouveau $x;.txt")));
        QVERIFY(dialog->execute());
        QVERIFY(driver.done());
        QCOMPARE(driver.dialogName(), QStringLiteral("Dialog1"));
        QCOMPARE(driver.shownFolder(), start);
        QCOMPARE(driver.shownName(), QString());
        QCOMPARE(driver.nameFilters(), QStringList{"Textes (*.txt *.TXT)"});
    }
    const QString typed = QDir::toNativeSeparators(start + QStringLiteral("/nouveau $x;.txt"));
    QCOMPARE(dialog->fileName(), typed);

    // The next time it opens on that file; a cancel keeps it.
    {
        testkit::FileDialogDriver driver(testkit::cancel());
        QVERIFY(!dialog->execute());
        QVERIFY(driver.done());
        QCOMPARE(driver.shownFolder(), start);
        QCOMPARE(driver.shownName(), QStringLiteral("nouveau $x;.txt"));
    }
    QCOMPARE(dialog->fileName(), typed);

    // A file picked in another folder replaces it.
    const QString other = root + QStringLiteral("/autre.TXT");
    QFile(other).open(QIODevice::WriteOnly);
    {
        testkit::FileDialogDriver driver(testkit::pickFile(other));
        QVERIFY(dialog->execute());
        QVERIFY(driver.done());
    }
    QCOMPARE(dialog->fileName(), QDir::toNativeSeparators(other));
}

void TestLaunching::openDialogFileMustExist()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    Form form;
    auto* dialog = new OpenDialog(&form);
    dialog->setFileMustExist(true);
    dialog->setInitialDir(scratch.path());
    QVERIFY(testkit::showAndActivate(form));

    // The missing file is refused: the dialog stays open until cancelled.
    int tries = 0;
    testkit::FileDialogDriver driver([&tries](QFileDialog& shown) {
        if (tries++ == 0) {
            testkit::FileDialogDriver::nameBox(shown)->setText(QStringLiteral("absent.txt"));
            testkit::FileDialogDriver::press(shown, QDialogButtonBox::Open);
            return false;
        }
        return testkit::FileDialogDriver::press(shown, QDialogButtonBox::Cancel);
    });
    QVERIFY(!dialog->execute());
    QVERIFY(driver.done());
    QVERIFY(tries >= 2);
    QCOMPARE(dialog->fileName(), QString());
}

void TestLaunching::openDialogTakesTypedNameAsItStands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("mustExist");

    // "@" stands for the folder the dialog shows. Qt alone would read each quoted
    // part as a name of its own: "hi", or "a" and "b".
    // clang-format off
    QTest::newRow("quotes inside a name") << "say \"hi\".txt" << "say \"hi\".txt" << false;
    QTest::newRow("quotes inside a full path") << "@/say \"hi\".txt" << "say \"hi\".txt" << false;
    QTest::newRow("a name that looks like a list") << "\"a\" \"b\"" << "\"a\" \"b\"" << false;
    QTest::newRow("one quote") << "l\"apostrophe.txt" << "l\"apostrophe.txt" << false;
    QTest::newRow("quotes, file that must exist") << "say \"hi\".txt" << "say \"hi\".txt" << true;
    // clang-format on
}

void TestLaunching::openDialogTakesTypedNameAsItStands()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(bool, mustExist);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = QFileInfo(scratch.path()).canonicalFilePath();
    const QString path = folder + QLatin1Char('/') + file;
    // Files named after each quoted part are there too: the wrong reading would
    // find them.
    for (const QString& name :
         {file, QStringLiteral("hi"), QStringLiteral("a"), QStringLiteral("apostrophe.txt")})
        QVERIFY(QFile(folder + QLatin1Char('/') + name).open(QIODevice::WriteOnly));

    Form form;
    auto* dialog = new OpenDialog(&form);
    dialog->setInitialDir(folder);
    dialog->setFileMustExist(mustExist);
    QVERIFY(testkit::showAndActivate(form));
    testkit::FileDialogDriver driver(testkit::typeName(typed.replace(QLatin1Char('@'), folder)));
    QVERIFY(dialog->execute());
    QVERIFY(driver.done());
    QCOMPARE(dialog->fileName(), QDir::toNativeSeparators(path));
}

void TestLaunching::openDialogLeavesWorkingFolderInChosenFolder()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = QFileInfo(scratch.path()).canonicalFilePath();
    QVERIFY(QDir(root).mkpath(QStringLiteral("tutos/chimie")));
    const QString folder = root + QStringLiteral("/tutos/chimie");
    const QString picked = folder + QStringLiteral("/ALCOOLS.QUB");
    QVERIFY(QFile(picked).open(QIODevice::WriteOnly));
    QVERIFY(QDir::setCurrent(root));

    Form form;
    OpenDialog chooser(&form);
    OpenDialog* dialog = &chooser;
    QVERIFY(testkit::showAndActivate(form));

    // A cancel leaves the working folder where it was.
    {
        testkit::FileDialogDriver driver(testkit::cancel());
        QVERIFY(!dialog->execute());
        QVERIFY(driver.done());
    }
    QCOMPARE(QDir::currentPath(), root);

    // A file picked from the list, or typed, makes its folder the working folder,
    // whether or not the file exists.
    {
        testkit::FileDialogDriver driver(testkit::pickFile(picked));
        QVERIFY(dialog->execute());
        QVERIFY(driver.done());
    }
    QCOMPARE(QDir::currentPath(), folder);
    QVERIFY(QFile::exists(QStringLiteral("ALCOOLS.QUB")));
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    {
        testkit::FileDialogDriver driver(testkit::typeName(root + QStringLiteral("/NOUVEAU.QUB")));
        QVERIFY(dialog->execute());
        QVERIFY(driver.done());
    }
    QCOMPARE(QDir::currentPath(), root);
}

// ---------------------------------------------------------------------------------
// Starting programs and deleting files

void TestLaunching::startProgramPassesArgumentsWhole()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = QFileInfo(scratch.path()).canonicalFilePath();
    const QString records = root + QStringLiteral("/records");
    QVERIFY(QDir(root).mkpath(QStringLiteral("records")));
    const QString program = root + QStringLiteral("/un programme;$x");
    QVERIFY(testkit::writeStandIn(program, records));

    const QStringList arguments{QStringLiteral("a b"),        QStringLiteral("\"cité\" 'x'"),
                                QStringLiteral("; rm -rf ~"), QStringLiteral("$HOME `id`"),
                                QStringLiteral("-n"),         QString(),
                                QStringLiteral("a\\b*?")};
    setStartRecording(true);
    QVERIFY(startProgram(program, arguments));
    QVERIFY(startBatchFile(program));
    const QList<ProgramStart> starts = takeStartRecord();
    setStartRecording(false);
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts[0].program, program);
    QCOMPARE(starts[0].arguments, arguments);
    QVERIFY(starts[0].started && starts[1].started);

    // Neither start is waited for; both report how they were started.
    QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(records).size(), 2, 10000);
    QList<QStringList> seen;
    for (const testkit::StartedProgram& started : testkit::startedPrograms(records)) {
        QCOMPARE(started.program, program);
        QCOMPARE(started.workDir, QFileInfo(QDir::currentPath()).canonicalFilePath());
        seen << started.arguments;
    }
    QVERIFY(seen.contains(arguments));
    QVERIFY(seen.contains(QStringList()));
}

void TestLaunching::startFailuresAreReported()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString plain = scratch.filePath(QStringLiteral("plain.bat"));
    QVERIFY(testkit::writeStandIn(plain, scratch.path(), false));

    setStartRecording(true);
    QVERIFY(!startProgram(scratch.filePath(QStringLiteral("absent")), {QStringLiteral("x")}));
    QVERIFY(!startBatchFile(plain));
    QVERIFY(!startProgram(scratch.path()));
    const QList<ProgramStart> starts = takeStartRecord();
    setStartRecording(false);
    QCOMPARE(starts.size(), 3);
    for (const ProgramStart& start : starts)
        QVERIFY(!start.started);
    // With recording off, nothing is kept.
    QVERIFY(!startProgram(scratch.filePath(QStringLiteral("absent"))));
    QVERIFY(takeStartRecord().isEmpty());
}

void TestLaunching::deleteFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a missing file") << "missing" << false;
    QTest::newRow("a folder stays") << "folder" << false;
    QTest::newRow("a link goes, its target stays") << "link" << true;
}

void TestLaunching::deleteFile()
{
    QFETCH(QString, what);
    QFETCH(bool, deleted);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString target = scratch.filePath(QStringLiteral("cible.txt"));
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    const QString path = scratch.filePath(QStringLiteral("C:\\WINDOWS\\PIF\\QUB.PIF"));
    if (what == "file")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (what == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (what == "link")
        QVERIFY(QFile::link(target, path));

    QCOMPARE(platform::deleteFile(path), deleted);
    QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), what == "folder");
    QVERIFY(QFile::exists(target));
}

QTEST_MAIN(TestLaunching)
#include "tst_launching.moc"
