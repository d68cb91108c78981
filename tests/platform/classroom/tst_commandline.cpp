// The command line as the programs read it, before any window: each option and
// its values, the one rule that holds for every option, --help and --version, and
// the faults, each told in one harmless line.

#include <platform/classroom/commandline.h>
#include <platform/classroom/program.h>
#include <platform/core/timer.h>

#include <QStringList>
#include <QTest>

using platform::Pace;
using platform::ProgramKind;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void oneRuleForEveryOption_data();
    void oneRuleForEveryOption();
};

void TestCommandLine::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<int>("status"); // -1: the program goes on
    QTest::addColumn<QString>("printed");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("pace");

    const int slow = static_cast<int>(Pace::Slow);
    const int normal = static_cast<int>(Pace::Normal);
    const int fast = static_cast<int>(Pace::Fast);
    QTest::newRow("nothing") << QStringList{} << false << -1 << "" << 1.0 << false << normal;
    QTest::newRow("zoom 2") << QStringList{"--zoom", "2"} << false << -1 << "" << 2.0 << false
                            << normal;
    QTest::newRow("zoom=1.5") << QStringList{"--zoom=1.5"} << false << -1 << "" << 1.5 << false
                              << normal;
    QTest::newRow("zoom 2,5") << QStringList{"--zoom", "2,5"} << false << -1 << "" << 2.5 << false
                              << normal;
    QTest::newRow("zoom 4, full screen, fast")
        << QStringList{"--zoom", "4", "--fullscreen", "--speed", "fast"} << false << -1 << "" << 4.0
        << true << fast;
    QTest::newRow("slow") << QStringList{"--speed=slow"} << false << -1 << "" << 1.0 << false
                          << slow;
    QTest::newRow("Qt's own option")
        << QStringList{"-platform", "offscreen"} << false << -1 << "" << 1.0 << false << normal;
    QTest::newRow("launcher, full screen")
        << QStringList{"--fullscreen"} << true << -1 << "" << 1.0 << true << normal;
    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "--speed VITESSE" << 1.0
                          << false << normal;
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "Touches" << 1.0 << false << normal;
    QTest::newRow("version") << QStringList{"--version"} << false << 0 << "prog 1.0" << 1.0 << false
                             << normal;
    QTest::newRow("unknown option") << QStringList{"--slow"} << false << 2
                                    << "option inconnue « --slow »" << 1.0 << false << normal;
    QTest::newRow("zoom too small")
        << QStringList{"--zoom", "0.5"} << false << 2 << "zoom « 0.5 »" << 1.0 << false << normal;
    QTest::newRow("zoom too large")
        << QStringList{"--zoom=4.01"} << false << 2 << "zoom « 4.01 »" << 1.0 << false << normal;
    QTest::newRow("zoom not a number")
        << QStringList{"--zoom", "big"} << false << 2 << "zoom « big »" << 1.0 << false << normal;
    QTest::newRow("zoom inf") << QStringList{"--zoom", "inf"} << false << 2 << "zoom « inf »" << 1.0
                              << false << normal;
    QTest::newRow("zoom without value")
        << QStringList{"--zoom"} << false << 2 << "l'option --zoom attend une valeur" << 1.0
        << false << normal;
    QTest::newRow("bad speed") << QStringList{"--speed", "turbo"} << false << 2
                               << "vitesse « turbo »" << 1.0 << false << normal;
    QTest::newRow("speed for the launcher")
        << QStringList{"--speed", "slow"} << true << 2 << "option inconnue « --speed »" << 1.0
        << false << normal;
    QTest::newRow("stray argument") << QStringList{"file.txt"} << false << 2
                                    << "argument inattendu « file.txt »" << 1.0 << false << normal;
    // Values shown as typed, but kept to one harmless line.
    QTest::newRow("a newline in a value") << QStringList{"--zoom", "2\nx"} << false << 2
                                          << "zoom « 2\\nx »" << 1.0 << false << normal;
    QTest::newRow("a terminal's command in a value")
        << QStringList{"--lang", "\x1b]0;X\a"} << false << 2 << "langue « \\e]0;X\\x07 »" << 1.0
        << false << normal;
    QTest::newRow("a control character in an option's name")
        << QStringList{"--\x1b[2J"} << false << 2 << "option inconnue « --\\e[2J »" << 1.0 << false
        << normal;
    QTest::newRow("a long value")
        << QStringList{"--speed", QString(100000, QLatin1Char('a'))} << false << 2
        << QStringLiteral("vitesse « %1… » inconnue").arg(QString(32, QLatin1Char('a'))) << 1.0
        << false << normal;
    QTest::newRow("a long stray argument, its lines and tabs")
        << QStringList{QStringLiteral("a\tb\r\n").repeated(20)} << false << 2
        << "argument inattendu « a\\tb\\r\\na\\tb" << 1.0 << false << normal;
}

void TestCommandLine::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, launcher);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QFETCH(qreal, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(int, pace);

    const QString program = QStringLiteral("prog");
    const platform::CommandLine line =
        platform::readCommandLine(QStringList{program} + arguments, program,
                                  launcher ? ProgramKind::Launcher : ProgramKind::Animation);
    QCOMPARE(line.proceed, status < 0);
    if (status < 0) {
        QVERIFY(line.output.isEmpty() && line.error.isEmpty());
        QCOMPARE(line.options.zoom, zoom);
        QCOMPARE(line.options.fullScreen, fullScreen);
        QCOMPARE(static_cast<int>(line.options.pace), pace);
        return;
    }
    QCOMPARE(line.status, status);
    if (status == 0) {
        QVERIFY(line.error.isEmpty());
        QVERIFY2(line.output.contains(printed), qPrintable(line.output));
    } else {
        QVERIFY(line.output.isEmpty());
        QVERIFY2(line.error.contains(printed), qPrintable(line.error));
        QVERIFY(!line.error.contains(QLatin1Char('\n')));
        QVERIFY(line.error.startsWith(QStringLiteral("prog : ")));
        // Nothing for the terminal to act on, and no page of text.
        for (const QChar c : line.error)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(line.error));
        QVERIFY2(line.error.size() < 200, qPrintable(line.error.left(300)));
    }
}

void TestCommandLine::oneRuleForEveryOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // empty: the program goes on
    QTest::addColumn<QString>("language");
    // Names in capitals or small letters alike.
    QTest::newRow("--lang EN") << QStringList{"--lang", "EN"} << ""
                               << "en";
    QTest::newRow("--lang=Fr") << QStringList{"--lang=Fr"} << ""
                               << "fr";
    QTest::newRow("--speed SLOW") << QStringList{"--speed", "SLOW"} << ""
                                  << "";
    // Nothing around a value.
    QTest::newRow("speed and a blank")
        << QStringList{"--speed", "fast "} << "vitesse « fast  » inconnue"
        << "";
    QTest::newRow("lang and a blank") << QStringList{"--lang= en"} << "langue «  en » inconnue"
                                      << "";
    QTest::newRow("zoom after a blank") << QStringList{"--zoom", " 2"} << "zoom «  2 »"
                                        << "";
    QTest::newRow("zoom and a line") << QStringList{"--zoom", "2\n"} << "zoom « 2\\n »"
                                     << "";
    QTest::newRow("zoom with a sign") << QStringList{"--zoom", "+2"} << "zoom « +2 »"
                                      << "";
    // Each option once.
    QTest::newRow("zoom twice") << QStringList{"--zoom", "2", "--zoom=3"}
                                << "l'option --zoom est donnée plusieurs fois"
                                << "";
    QTest::newRow("full screen twice") << QStringList{"--fullscreen", "--fullscreen"}
                                       << "l'option --fullscreen est donnée plusieurs fois"
                                       << "";
    QTest::newRow("lang twice, alike") << QStringList{"--lang", "en", "--lang", "en"}
                                       << "l'option --lang est donnée plusieurs fois"
                                       << "";
    // A flag takes no value, in the programs' words.
    QTest::newRow("--fullscreen=1")
        << QStringList{"--fullscreen=1"} << "l'option --fullscreen ne prend pas de valeur"
        << "";
    QTest::newRow("--help=yes") << QStringList{"--help=yes"}
                                << "l'option --help ne prend pas de valeur"
                                << "";
    // Of Qt's options, the platform and its display alone.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << ""
                               << "";
    QTest::newRow("-display") << QStringList{"-display", ":1"} << ""
                              << "";
    QTest::newRow("-geometry") << QStringList{"-geometry", "10x10+5000+5000"}
                               << "option inconnue « -geometry »"
                               << "";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << "option inconnue « -reverse »"
                              << "";
    QTest::newRow("--style") << QStringList{"--style", "foo"} << "option inconnue « --style »"
                             << "";
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet=x.qss"}
                                 << "option inconnue « -stylesheet »"
                                 << "";
    QTest::newRow("-qwindowtitle")
        << QStringList{"-qwindowtitle", "x"} << "option inconnue « -qwindowtitle »"
        << "";
}

void TestCommandLine::oneRuleForEveryOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, language);
    const QString program = QStringLiteral("prog");
    const platform::CommandLine line = platform::readCommandLine(QStringList{program} + arguments,
                                                                 program, ProgramKind::Animation);
    if (error.isEmpty()) {
        QVERIFY2(line.proceed, qPrintable(line.error));
        QCOMPARE(line.options.language, language);
        return;
    }
    QVERIFY(!line.proceed);
    QCOMPARE(line.status, 2);
    QCOMPARE(line.error,
             QStringLiteral("prog : %1 (prog --help donne la liste des options)")
                 .arg(line.error.section(QStringLiteral(" : "), 1)
                          .section(QStringLiteral(" (prog --help"), 0, 0)));
    QVERIFY2(line.error.contains(error), qPrintable(line.error));
    // The rule is said in the help.
    const QString help = platform::commandLineHelp(program, ProgramKind::Animation);
    QVERIFY(help.contains(QStringLiteral("Chaque option une fois au plus")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
