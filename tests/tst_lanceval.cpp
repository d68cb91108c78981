// The tutorial launcher, created for real on the offscreen platform. Its button is
// clicked through the window, Qt's file dialog that it opens is filled in like a
// user would, and what it starts is a real process: a stand-in tutorial player
// `QUB` (or a stand-in batch file) that records how it was started. The same tests
// are built against both launchers; what differs between them is asked of
// TForm1::TutorialOnly.

#include "filedialogkit.h"
#include "standin.h"
#include "testkit.h"

#include "FilePath.h"
#include "Unit1.h"

#include <platform/app/app.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/system/process_p.h>
#include <platform/widgets/label.h>
#include <platform/widgets/speedbutton.h>

#include <QFontInfo>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using lanceval::PathStyle;

using lanceval::TForm1;

namespace {

const QString kLabel1Caption =
    QStringLiteral(" Chimie organique par les strucures: Didacticiels et tests    ");
const QString kPifFile = QStringLiteral("C:\\WINDOWS\\PIF\\QUB.PIF");
const QPoint kLayoutPos(200, 156);

// What a confirmed choice should start.
enum class Starts { Nothing, Player, Batch };

// A place for one test: tutorial folders under `tree`, the launcher's working
// directory `work` (with a file named like the player's program-information file
// in it), and the folder the stand-ins record into.
class Lab {
public:
    Lab()
    {
        root = QFileInfo(m_dir.path()).canonicalFilePath();
        QDir(root).mkpath(QStringLiteral("tree"));
        QDir(root).mkpath(QStringLiteral("work"));
        QDir(root).mkpath(QStringLiteral("records"));
        tree = root + QStringLiteral("/tree");
        work = root + QStringLiteral("/work");
        records = root + QStringLiteral("/records");
        QFile pif(work + QLatin1Char('/') + kPifFile);
        pif.open(QIODevice::WriteOnly);
        m_oldWorkDir = QDir::currentPath();
        QDir::setCurrent(work);
    }

    ~Lab() { QDir::setCurrent(m_oldWorkDir); }

    bool ready() const
    {
        return m_dir.isValid() && QFile::exists(work + QLatin1Char('/') + kPifFile);
    }

    // A folder of the tree, made if needed, with the stand-in player in it.
    QString folderWithPlayer(const QString& folder, bool player = true)
    {
        QString path = tree + QLatin1Char('/') + folder;
        QDir().mkpath(path);
        if (player)
            testkit::writeStandIn(path + QStringLiteral("/QUB"), records);
        return path;
    }

    QString root;
    QString tree;
    QString work;
    QString records;

private:
    QTemporaryDir m_dir;
    QString m_oldWorkDir;
};

bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("tutoriel\n") > 0;
}

bool open(TForm1& form)
{
    if (!testkit::showAndActivate(form))
        return false;
    platform::setStartRecording(true);
    return true;
}

// Clicks the button with a driver ready for the dialog it opens.
bool clickWithDialog(TForm1& form, testkit::DialogStep step)
{
    testkit::FileDialogDriver driver(std::move(step));
    testkit::click(form.SpeedButton1, {59, 15});
    return driver.done();
}

bool isTutorialExtension(const QString& extension)
{
    return extension == QLatin1String(".QUB") || extension == QLatin1String(".qub");
}

} // namespace

class TestLanceval : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pathParts_data();
    void pathParts();

    void startUpState();
    void choiceStarts_data();
    void choiceStarts();
    void missingPlayerStartsNothing();
    void failedBatchStartStillMovesWindow();
    void batchStartLeavesWindowWhereCompositorPlacedIt();
    void cancelledDialogStartsNothing_data();
    void cancelledDialogStartsNothing();
    void oneStartPerClick();
    void onlyTheButtonOpensTheDialog_data();
    void onlyTheButtonOpensTheDialog();
};

void TestLanceval::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestLanceval::cleanup()
{
    platform::setStartRecording(false);
}

// ---------------------------------------------------------------------------------
// Taking a chosen path apart

void TestLanceval::pathParts_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("player");

    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Slash;
    // One row a line, as a table: the formatter would put each string on a line of its own.
    // clang-format off
    QTest::newRow("win: tutorial in a folder")
        << win << "C:\\TUTO\\ALCOOLS.QUB" << "C:\\TUTO" << "ALCOOLS.QUB" << ".QUB" << "C:\\TUTO\\QUB";
    QTest::newRow("win: root of a drive keeps its backslash")
        << win << "C:\\ALCOOLS.QUB" << "C:\\" << "ALCOOLS.QUB" << ".QUB" << "C:\\\\QUB";
    QTest::newRow("win: drive-relative")
        << win << "C:ALCOOLS.QUB" << "C:" << "ALCOOLS.QUB" << ".QUB" << "C:\\QUB";
    QTest::newRow("win: bare name") << win << "ALCOOLS.QUB" << "" << "ALCOOLS.QUB" << ".QUB" << "\\QUB";
    QTest::newRow("win: leading backslash stays")
        << win << "\\ALCOOLS.qub" << "\\" << "ALCOOLS.qub" << ".qub" << "\\\\QUB";
    QTest::newRow("win: doubled backslash kept whole")
        << win << "C:\\TUTO\\\\A.QUB" << "C:\\TUTO\\\\" << "A.QUB" << ".QUB" << "C:\\TUTO\\\\\\QUB";
    QTest::newRow("win: network share")
        << win << "\\\\serveur\\cours\\A.QUB" << "\\\\serveur\\cours" << "A.QUB" << ".QUB"
        << "\\\\serveur\\cours\\QUB";
    QTest::newRow("win: folder with a blank")
        << win << "C:\\MES TUTOS\\ALCOOLS.QUB" << "C:\\MES TUTOS" << "ALCOOLS.QUB" << ".QUB"
        << "C:\\MES TUTOS\\QUB";
    QTest::newRow("win: dot only in the folder")
        << win << "C:\\V1.0\\LISEZMOI" << "C:\\V1.0" << "LISEZMOI" << "" << "C:\\V1.0\\QUB";
    QTest::newRow("win: last dot wins") << win << "C:\\A.B.bat" << "C:\\" << "A.B.bat" << ".bat" << "C:\\\\QUB";
    QTest::newRow("win: trailing dot") << win << "C:\\A." << "C:\\" << "A." << "." << "C:\\\\QUB";
    QTest::newRow("win: slash is an ordinary character")
        << win << "C:\\a/b.QUB" << "C:\\" << "a/b.QUB" << ".QUB" << "C:\\\\QUB";
    QTest::newRow("win: empty") << win << "" << "" << "" << "" << "\\QUB";

    QTest::newRow("slash: tutorial in a folder")
        << posix << "/home/eleve/TUTO/ALCOOLS.QUB" << "/home/eleve/TUTO" << "ALCOOLS.QUB" << ".QUB"
        << "/home/eleve/TUTO/QUB";
    QTest::newRow("slash: root keeps its slash")
        << posix << "/ALCOOLS.QUB" << "/" << "ALCOOLS.QUB" << ".QUB" << "//QUB";
    QTest::newRow("slash: relative") << posix << "TUTO/A.qub" << "TUTO" << "A.qub" << ".qub" << "TUTO/QUB";
    QTest::newRow("slash: bare name") << posix << "ALCOOLS.QUB" << "" << "ALCOOLS.QUB" << ".QUB" << "/QUB";
    QTest::newRow("slash: doubled slash kept whole")
        << posix << "/t//A.QUB" << "/t//" << "A.QUB" << ".QUB" << "/t///QUB";
    QTest::newRow("slash: backslash and colon belong to the name")
        << posix << "/t/C:\\TUTO\\A.QUB" << "/t" << "C:\\TUTO\\A.QUB" << ".QUB" << "/t/QUB";
    QTest::newRow("slash: dot only in the folder")
        << posix << "/cours/v1.0/LISEZMOI" << "/cours/v1.0" << "LISEZMOI" << "" << "/cours/v1.0/QUB";
    QTest::newRow("slash: hidden file's dot is its extension")
        << posix << "/t/.qub" << "/t" << ".qub" << ".qub" << "/t/QUB";
    QTest::newRow("slash: blanks and shell characters stay")
        << posix << "/a b/$x;'y'/-n \"z\".QUB" << "/a b/$x;'y'" << "-n \"z\".QUB" << ".QUB"
        << "/a b/$x;'y'/QUB";
    // clang-format on
}

void TestLanceval::pathParts()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, player);

    const lanceval::PathParts parts = lanceval::splitPath(path, style);
    QCOMPARE(parts.folder, folder);
    QCOMPARE(parts.name, name);
    QCOMPARE(parts.extension, extension);
    QCOMPARE(lanceval::playerPath(parts.folder, style), player);
}

// ---------------------------------------------------------------------------------
// The window

void TestLanceval::startUpState()
{
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.pos(), kLayoutPos);
    QCOMPARE(form.size(), QSize(510, 140));
    // The default frame: resizable, with minimise and maximise buttons.
    QVERIFY(form.minimumSize() != form.maximumSize());
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint)
            || !form.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QCOMPARE(form.SpeedButton1->geometry(), QRect(176, 48, 118, 31));
    QCOMPARE(form.SpeedButton1->caption(), QStringLiteral(" Choisir !"));
    QCOMPARE(form.SpeedButton1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.Label1->caption(), kLabel1Caption);
    QCOMPARE(form.Label1->pos(), QPoint(208, 0));
    QCOMPARE(form.Label1->height(), 13);
    QVERIFY(form.Label2->caption().endsWith(QStringLiteral("    2000      ")));
    QVERIFY(form.Label2->caption().startsWith(QStringLiteral("orvik@example.org")));
    QCOMPARE(form.Label2->pos(), QPoint(8, 0));
    // The contact label stops short of the title label.
    QVERIFY(form.Label2->geometry().right() < form.Label1->x());

    const QFontInfo face(form.Label1->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), 11);
    QVERIFY(!face.bold() && !face.italic());
    QCOMPARE(form.SpeedButton1->font(), form.font());

    QCOMPARE(form.OpenDialog1->objectName(), QStringLiteral("OpenDialog1"));
    QCOMPARE(form.OpenDialog1->filter(),
             TForm1::TutorialOnly
                 ? QStringLiteral("chimie organique, structures|*.QUB;*.qub;")
                 : QStringLiteral("chimie organique, structures|*.QUB;*.qub;*.bat;*.BAT;"));
    QCOMPARE(form.OpenDialog1->fileName(), QString());
    QVERIFY(form.OpenDialog1->title().isEmpty());
    QVERIFY(form.OpenDialog1->initialDir().isEmpty());
    QVERIFY(form.OpenDialog1->defaultExt().isEmpty());
    QVERIFY(!form.OpenDialog1->fileMustExist());

    // Blue window, fuchsia and silver captions, a light grey button face.
    const QImage shown = testkit::screen(&form);
    QVERIFY(testkit::sameColour(shown.pixelColor(100, 100), platform::clBlue));
    QVERIFY(testkit::sameColour(shown.pixelColor(form.Label1->geometry().right() - 1, 6),
                                platform::clFuchsia));
    QVERIFY(testkit::sameColour(shown.pixelColor(form.Label2->geometry().right() - 1, 6),
                                platform::clSilver));
    const QColor buttonFace =
        shown.pixelColor(form.SpeedButton1->geometry().center() + QPoint(45, 0));
    QVERIFY2(buttonFace.red() == buttonFace.green() && buttonFace.green() == buttonFace.blue()
                 && buttonFace.red() > 128,
             qPrintable(buttonFace.name()));

    // Both launchers carry the icon.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
}

// ---------------------------------------------------------------------------------
// What a confirmed choice starts

void TestLanceval::choiceStarts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("exists");

    // "pick" clicks the file in the dialog's list; "type" types its full path into
    // the name box, as a user may for a file the list does not show.
    // clang-format off
    QTest::newRow("tutorial .QUB") << "TUTO" << "ALCOOLS.QUB" << "pick" << true;
    QTest::newRow("tutorial .qub, typed") << "TUTO" << "alcools.qub" << "type" << true;
    QTest::newRow("folder with blanks") << "Chimie organique/les tests" << "ALCOOLS.QUB" << "pick" << true;
    QTest::newRow("name with blanks") << "TUTO" << "les alcools 1.QUB" << "type" << true;
    QTest::newRow("name with quotes") << "TUTO" << "l'alcool \"pur\".QUB" << "pick" << true;
    QTest::newRow("name with quotes, typed") << "TUTO" << "say \"hi\".qub" << "type" << true;
    QTest::newRow("batch with quotes, typed") << "TUTO" << "\"x\" \"y\".bat" << "type" << true;
    QTest::newRow("name with ; and $") << "TUTO" << "a;b $HOME `id`.qub" << "type" << true;
    QTest::newRow("name with a leading -") << "TUTO" << "-rf.QUB" << "type" << true;
    QTest::newRow("folder with shell characters") << "x;y $(id) & 'z' |" << "ESTERS.QUB" << "pick" << true;
    QTest::newRow("backslash and colon are part of the name") << "TUTO" << "C:\\TUTO\\ALCOOLS.QUB" << "type" << true;
    QTest::newRow("tutorial that does not exist") << "TUTO" << "NOUVEAU.QUB" << "type" << false;
    QTest::newRow("mixed case .Qub") << "TUTO" << "ALCOOLS.Qub" << "pick" << true;
    QTest::newRow("mixed case .qUB") << "TUTO" << "ALCOOLS.qUB" << "type" << true;
    QTest::newRow("longer extension .QUBX") << "TUTO" << "ALCOOLS.QUBX" << "type" << true;
    QTest::newRow("no extension") << "TUTO" << "LISEZMOI" << "type" << true;
    QTest::newRow("dot only in the folder") << "V1.0" << "LISEZMOI" << "type" << true;
    QTest::newRow("other extension .txt") << "TUTO" << "notes.txt" << "type" << true;
    QTest::newRow("batch .bat") << "TUTO" << "INSTALL.bat" << "type" << true;
    QTest::newRow("batch .BAT in a folder with blanks") << "mes scripts" << "DEMO 1.BAT" << "type" << true;
    QTest::newRow("batch with shell characters") << "TUTO" << "-a;b $x.bat" << "type" << true;
    QTest::newRow("mixed case .Bat") << "TUTO" << "INSTALL.Bat" << "type" << true;
    // clang-format on
}

void TestLanceval::choiceStarts()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, how);
    QFETCH(bool, exists);

    Lab lab;
    QVERIFY(lab.ready());
    const QString where = lab.folderWithPlayer(folder);
    const QString path = where + QLatin1Char('/') + file;
    const QString extension = lanceval::splitPath(path).extension;
    const bool batchFile = extension == QLatin1String(".bat") || extension == QLatin1String(".BAT");
    if (exists) {
        // A batch file is a stand-in too, so that its start shows.
        QVERIFY(batchFile ? testkit::writeStandIn(path, lab.records) : writeFile(path));
    }

    Starts expected = Starts::Player;
    if (!TForm1::TutorialOnly)
        expected = isTutorialExtension(extension) ? Starts::Player
            : batchFile                           ? Starts::Batch
                                                  : Starts::Nothing;

    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(
        clickWithDialog(form, how == "pick" ? testkit::pickFile(path) : testkit::typeName(path)));
    QCOMPARE(form.OpenDialog1->fileName(), path);

    const QList<platform::ProgramStart> starts = platform::takeStartRecord();
    switch (expected) {
    case Starts::Nothing:
        QCOMPARE(starts.size(), 0);
        QCOMPARE(form.pos(), kLayoutPos);
        break;
    case Starts::Player: {
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, where + QStringLiteral("/QUB"));
        QCOMPARE(starts[0].arguments, QStringList{file});
        QVERIFY(starts[0].started);
        QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 1, 10000);
        const testkit::StartedProgram player = testkit::startedPrograms(lab.records).first();
        QCOMPARE(player.program, where + QStringLiteral("/QUB"));
        QCOMPARE(player.arguments, QStringList{file});
        // The dialog left the working folder in the tutorial's folder, where the
        // player finds the file by its bare name.
        QCOMPARE(player.workDir, where);
        // A tutorial start leaves the window where it is.
        QCOMPARE(form.pos(), kLayoutPos);
        break;
    }
    case Starts::Batch: {
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, path);
        QCOMPARE(starts[0].arguments, QStringList());
        QVERIFY(starts[0].started);
        QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 1, 10000);
        const testkit::StartedProgram batch = testkit::startedPrograms(lab.records).first();
        QCOMPARE(batch.program, path);
        QCOMPARE(batch.arguments, QStringList());
        QCOMPARE(batch.workDir, where);
        // The window goes to the top of the screen, its left and size unchanged.
        QCOMPARE(form.pos(), QPoint(kLayoutPos.x(), 2));
        QCOMPARE(form.size(), QSize(510, 140));
        break;
    }
    }
    // Only Windows has the player's program-information file; nothing named after it
    // is deleted here.
    QVERIFY(QFile::exists(lab.work + QLatin1Char('/') + kPifFile));
}

void TestLanceval::missingPlayerStartsNothing()
{
    Lab lab;
    QVERIFY(lab.ready());
    const QString where = lab.folderWithPlayer(QStringLiteral("SANS LECTEUR"), false);
    const QString path = where + QStringLiteral("/ALCOOLS.QUB");
    QVERIFY(writeFile(path));

    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(clickWithDialog(form, testkit::pickFile(path)));

    // The start was tried, failed and left no trace: no process, no message, the
    // window as it was and still working.
    const QList<platform::ProgramStart> starts = platform::takeStartRecord();
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts[0].program, where + QStringLiteral("/QUB"));
    QVERIFY(!starts[0].started);
    QVERIFY(testkit::startedPrograms(lab.records).isEmpty());
    QCOMPARE(form.pos(), kLayoutPos);
    QVERIFY(form.isVisible());
    QCOMPARE(QApplication::topLevelWidgets().count(&form), 1);
    QVERIFY(!QApplication::activeModalWidget());

    // Once the player is there, the same choice starts it.
    QVERIFY(testkit::writeStandIn(where + QStringLiteral("/QUB"), lab.records));
    QVERIFY(clickWithDialog(form, testkit::typeName(path)));
    QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 1, 10000);
}

void TestLanceval::failedBatchStartStillMovesWindow()
{
    if (TForm1::TutorialOnly)
        QSKIP("the tutorial-only launcher starts no batch file");
    Lab lab;
    QVERIFY(lab.ready());
    const QString where = lab.folderWithPlayer(QStringLiteral("TUTO"));
    // A batch file that may not be run.
    const QString path = where + QStringLiteral("/BLOQUE.BAT");
    QVERIFY(testkit::writeStandIn(path, lab.records, false));

    TForm1 form;
    QVERIFY(open(form));
    form.move(300, 40);
    QVERIFY(clickWithDialog(form, testkit::typeName(path)));

    const QList<platform::ProgramStart> starts = platform::takeStartRecord();
    QCOMPARE(starts.size(), 1);
    QVERIFY(!starts[0].started);
    QVERIFY(testkit::startedPrograms(lab.records).isEmpty());
    QCOMPARE(form.pos(), QPoint(300, 2));

    // A window already at the top stays put.
    QVERIFY(clickWithDialog(form, testkit::typeName(path)));
    QCOMPARE(form.pos(), QPoint(300, 2));
}

void TestLanceval::batchStartLeavesWindowWhereCompositorPlacedIt()
{
    if (TForm1::TutorialOnly)
        QSKIP("the tutorial-only launcher starts no batch file");
    testkit::CompositorPlacesWindows compositor;
    Lab lab;
    QVERIFY(lab.ready());
    const QString where = lab.folderWithPlayer(QStringLiteral("TUTO"));
    const QString path = where + QStringLiteral("/INSTALL.bat");
    QVERIFY(testkit::writeStandIn(path, lab.records));

    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(clickWithDialog(form, testkit::typeName(path)));

    // The batch file runs; the window, which cannot be moved there, is not, and the
    // form does not take it to be at the top.
    QCOMPARE(platform::takeStartRecord().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 1, 10000);
    QCOMPARE(form.pos(), kLayoutPos);
    QCOMPARE(form.outerPos(), kLayoutPos);
}

void TestLanceval::cancelledDialogStartsNothing_data()
{
    QTest::addColumn<bool>("choiceBefore");

    QTest::newRow("before any choice") << false;
    QTest::newRow("after a tutorial was started") << true;
}

void TestLanceval::cancelledDialogStartsNothing()
{
    QFETCH(bool, choiceBefore);

    Lab lab;
    QVERIFY(lab.ready());
    const QString where = lab.folderWithPlayer(QStringLiteral("TUTO"));
    const QString path = where + QStringLiteral("/ALCOOLS.QUB");
    QVERIFY(writeFile(path));

    TForm1 form;
    QVERIFY(open(form));
    if (choiceBefore) {
        QVERIFY(clickWithDialog(form, testkit::pickFile(path)));
        QCOMPARE(platform::takeStartRecord().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 1, 10000);
    }

    testkit::FileDialogDriver driver(testkit::cancel());
    testkit::click(form.SpeedButton1, {59, 15});
    QVERIFY(driver.done());
    QCOMPARE(driver.dialogName(), QStringLiteral("OpenDialog1"));
    // Qt's own dialog speaks French, as the programs do.
    QCOMPARE(driver.title(), QStringLiteral("Ouvrir"));
    QCOMPARE(driver.cancelText(), QStringLiteral("Annuler"));
    // The dialog offered the last choice again, and keeps it after the cancel.
    QCOMPARE(driver.shownName(), choiceBefore ? QStringLiteral("ALCOOLS.QUB") : QString());
    QCOMPARE(driver.shownFolder(), choiceBefore ? where : lab.work);
    QCOMPARE(form.OpenDialog1->fileName(), choiceBefore ? path : QString());

    QCOMPARE(platform::takeStartRecord().size(), 0);
    QCOMPARE(form.pos(), kLayoutPos);
}

void TestLanceval::oneStartPerClick()
{
    Lab lab;
    QVERIFY(lab.ready());
    const QString first = lab.folderWithPlayer(QStringLiteral("TUTO1")) + QStringLiteral("/A.QUB");
    const QString second = lab.folderWithPlayer(QStringLiteral("TUTO2")) + QStringLiteral("/B.qub");
    QVERIFY(writeFile(first));
    QVERIFY(writeFile(second));

    TForm1 form;
    QVERIFY(open(form));
    testkit::FileDialogDriver driver(testkit::pickFile(first));
    testkit::click(form.SpeedButton1, {59, 15});
    QVERIFY(driver.done());
    // The dialog shows the description alone, over the launcher's patterns.
    QCOMPARE(driver.nameFilters(),
             QStringList{
                 TForm1::TutorialOnly
                     ? QStringLiteral("chimie organique, structures (*.QUB *.qub)")
                     : QStringLiteral("chimie organique, structures (*.QUB *.qub *.bat *.BAT)")});
    QVERIFY(clickWithDialog(form, testkit::pickFile(second)));
    QVERIFY(clickWithDialog(form, testkit::pickFile(first)));

    QCOMPARE(platform::takeStartRecord().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(testkit::startedPrograms(lab.records).size(), 3, 10000);
    QStringList seen;
    for (const testkit::StartedProgram& player : testkit::startedPrograms(lab.records))
        seen << QFileInfo(player.program).dir().dirName() + QLatin1Char('/')
                + player.arguments.join(',');
    seen.sort();
    QCOMPARE(seen, (QStringList{"TUTO1/A.QUB", "TUTO1/A.QUB", "TUTO2/B.qub"}));
    QVERIFY(form.isVisible());
}

void TestLanceval::onlyTheButtonOpensTheDialog_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("click on the title label") << QStringLiteral("Label1");
    QTest::newRow("click on the contact label") << QStringLiteral("Label2");
    QTest::newRow("click on the bare window") << QStringLiteral("window");
    QTest::newRow("double click on the bare window") << QStringLiteral("window twice");
    QTest::newRow("right click on the button") << QStringLiteral("right on button");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Space") << QStringLiteral("Space");
    QTest::newRow("the button's letter, C") << QStringLiteral("C");
    QTest::newRow("Alt+C") << QStringLiteral("Alt+C");
}

void TestLanceval::onlyTheButtonOpensTheDialog()
{
    QFETCH(QString, action);

    TForm1 form;
    QVERIFY(open(form));
    // Should a dialog come up after all, the driver closes it, and the test fails.
    testkit::FileDialogDriver driver(testkit::cancel());
    if (action == QLatin1String("Label1"))
        testkit::click(form.Label1, {10, 5});
    else if (action == QLatin1String("Label2"))
        testkit::click(form.Label2, {10, 5});
    else if (action == QLatin1String("window"))
        testkit::click(&form, {40, 110});
    else if (action == QLatin1String("window twice"))
        testkit::doubleClick(&form, {40, 110});
    else if (action == QLatin1String("right on button"))
        testkit::click(form.SpeedButton1, {59, 15}, Qt::RightButton);
    else if (action == QLatin1String("Return"))
        testkit::key(&form, Qt::Key_Return);
    else if (action == QLatin1String("Space"))
        testkit::key(&form, Qt::Key_Space);
    else if (action == QLatin1String("C"))
        testkit::key(&form, Qt::Key_C);
    else if (action == QLatin1String("Alt+C"))
        testkit::key(&form, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(200);
    QVERIFY(!driver.done());
    QVERIFY(driver.dialogName().isNull());
    QCOMPARE(platform::takeStartRecord().size(), 0);
    QCOMPARE(form.pos(), kLayoutPos);
}

QTEST_MAIN(TestLanceval)
#include "tst_lanceval.moc"
