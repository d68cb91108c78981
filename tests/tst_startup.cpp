// The real executables' start, each in a process of its own: a platform chosen on
// the command line needs no display, full screen on a screen of no area, a bad
// command line ending before any window, and a display missing or unreachable
// told in one line, in the program's language.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void chosenPlatformNeedsNoDisplay();
    void fullScreenNeedsAScreenWithAnArea();
    void commandLineErrorsEndBeforeAnyWindow_data();
    void commandLineErrorsEndBeforeAnyWindow();
    void missingDisplayEndsInOneLine_data();
    void missingDisplayEndsInOneLine();
};

void TestStartup::chosenPlatformNeedsNoDisplay()
{
    // -platform is honoured as QT_QPA_PLATFORM is: offscreen needs no display. The
    // program ends once its window is drawn, as the start-up benchmark has it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ORVIK_FIRST_FRAME"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ORBITES_EXECUTABLE, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("first-frame "));
}

void TestStartup::fullScreenNeedsAScreenWithAnArea()
{
    // A screen of no area, as an X server whose outputs are all off gives: asked
    // for full screen, the program shows its window as it is rather than a window
    // of no size, and draws it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ORVIK_FIRST_FRAME"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ORBITES_EXECUTABLE,
                  {QStringLiteral("--fullscreen"), QStringLiteral("-platform"),
                   QStringLiteral("offscreen:configfile=" NO_AREA_SCREEN)});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("first-frame "));
}

void TestStartup::commandLineErrorsEndBeforeAnyWindow_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("orbites --speed turbo")
        << ORBITES_EXECUTABLE << QStringList{"--speed", "turbo"} << 2 << ""
        << "orbites : vitesse « turbo » inconnue : slow, normal ou fast (orbites --help donne la "
           "liste des options)\n";
    QTest::newRow("orbites --help")
        << ORBITES_EXECUTABLE << QStringList{"--help"} << 0 << "Utilisation : orbites [options]"
        << "";
    QTest::newRow("lanceval --version")
        << LANCEVAL_EXECUTABLE << QStringList{"--version"} << 0 << "lanceval 1.0\n"
        << "";
    QTest::newRow("lanceval --zoom 9")
        << LANCEVAL_EXECUTABLE << QStringList{"--zoom", "9"} << 2 << ""
        << "lanceval : zoom « 9 » impossible : un nombre de 1 à 4, comme 1.5 (lanceval --help "
           "donne la liste des options)\n";
}

void TestStartup::commandLineErrorsEndBeforeAnyWindow()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No display at all: a program that went as far as its window would say so.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(stdErr, err);
    if (out.isEmpty())
        QVERIFY(stdOut.isEmpty());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
}

void TestStartup::missingDisplayEndsInOneLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    const QString unreachable = QStringLiteral(
        "orbites : l'affichage « :999 » ne répond pas ; lancez-le depuis une session de "
        "bureau, ou dans un affichage virtuel : xvfb-run -a orbites\n");
    QTest::newRow("a display that does not answer") << ":999"
                                                    << "C.UTF-8" << QStringList{} << unreachable;
    QTest::newRow("the same, zoomed") << ":999"
                                      << "fr_FR.UTF-8" << QStringList{"--zoom", "2"} << unreachable;
    QTest::newRow("-display names it")
        << ":7"
        << "C.UTF-8" << QStringList{"-display", ":999", "--fullscreen"} << unreachable;
    QTest::newRow("in English") << ":999"
                                << "en_GB.UTF-8" << QStringList{}
                                << "orbites: display \":999\" does not answer; run it from a "
                                   "desktop session, or in a virtual display: xvfb-run -a "
                                   "orbites\n";
    QTest::newRow("no display, in French")
        << ""
        << "fr_FR.UTF-8" << QStringList{}
        << "orbites : aucun affichage où ouvrir une fenêtre (DISPLAY n'est pas défini) ; "
           "lancez-le depuis une session de bureau, ou dans un affichage virtuel : xvfb-run -a "
           "orbites\n";
    QTest::newRow("no display, in English")
        << ""
        << "C.UTF-8" << QStringList{"--lang", "en"}
        << "orbites: no display to open a window on (DISPLAY is not set); run it from a "
           "desktop session, or in a virtual display: xvfb-run -a orbites\n";
}

void TestStartup::missingDisplayEndsInOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ORBITES_EXECUTABLE, arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
