// The command line of a program with a quantitative model: --model, --set (the one
// option that may be repeated), --preset, --csv and --readouts, their values checked
// against the program's own model, their faults in both languages; a program without
// a model refuses them as unknown; and the real spectrograph writing a run's CSV with
// no display at all.

#include <CyclotronModel.h>
#include <SpectrographModel.h>
#include <TransferModel.h>

#include <physics/csv.h>
#include <platform/classroom/commandline.h>
#include <platform/system/language.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using platform::ProgramKind;
using Sets = QList<std::pair<QString, QString>>;

namespace {

std::unique_ptr<physics::Model> spectrograph()
{
    return std::make_unique<spectrographe::SpectrographModel>();
}

std::unique_ptr<physics::Model> cyclotronModel()
{
    return std::make_unique<cyclotron::CyclotronModel>();
}

platform::CommandLine read(const QString& program, const QStringList& arguments)
{
    platform::ProgramUsage usage;
    if (program == QLatin1String("spectrographe"))
        usage.model = &spectrograph;
    else if (program == QLatin1String("cyclotron"))
        usage.model = &cyclotronModel;
    return platform::readCommandLine(QStringList{program} + arguments, program,
                                     ProgramKind::Animation, usage);
}

// The environment of a program started where no display can be reached.
QProcessEnvironment noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

Q_DECLARE_METATYPE(Sets)

class TestModelCommandLine : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void faults_data();
    void faults();
    void faultsInEnglish();
    void valuesReachTheModel();
    void helpTellsTheModelsOptions();
    void headlessSpectrograph();
    void headlessTransfer();
    void headlessFaults_data();
    void headlessFaults();
};

void TestModelCommandLine::options_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Sets>("sets");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<bool>("readouts");

    QTest::newRow("none of them: the demonstration as ever")
        << "cyclotron" << QStringList{"--zoom=2"} << false << "" << Sets{} << "" << false;
    QTest::newRow("--model alone: the model window")
        << "cyclotron" << QStringList{"--model"} << true << "" << Sets{} << "" << false;
    QTest::newRow("--set, repeated, each in its order")
        << "cyclotron" << QStringList{"--model", "--set", "B=1T", "--set=U=20kV", "-set", "B=1.2T"}
        << true << "" << Sets{{"B", "1T"}, {"U", "20kV"}, {"B", "1.2T"}} << "" << false;
    QTest::newRow("--set alone asks for the model")
        << "spectrographe" << QStringList{"--set", "ions=Cl35,Cl37"} << true << ""
        << Sets{{"ions", "Cl35,Cl37"}} << "" << false;
    QTest::newRow("a value holding '='") << "spectrographe" << QStringList{"--set", "B=0,25T"}
                                         << true << "" << Sets{{"B", "0,25T"}} << "" << false;
    QTest::newRow("--preset, in any case") << "spectrographe" << QStringList{"--preset", "URANIUM"}
                                           << true << "URANIUM" << Sets{} << "" << false;
    QTest::newRow("--csv to a file, with --readouts")
        << "cyclotron" << QStringList{"--model", "--csv", "run.csv", "--readouts"} << true << ""
        << Sets{} << "run.csv" << true;
    QTest::newRow("--csv - for the standard output")
        << "cyclotron" << QStringList{"--csv", "-"} << true << "" << Sets{} << "-" << false;
}

void TestModelCommandLine::options()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, model);
    QFETCH(QString, preset);
    QFETCH(Sets, sets);
    QFETCH(QString, csv);
    QFETCH(bool, readouts);
    const platform::CommandLine line = read(program, arguments);
    QVERIFY2(line.proceed, qPrintable(line.error));
    QCOMPARE(line.options.model, model);
    QCOMPARE(line.options.preset, preset);
    QCOMPARE(line.options.sets, sets);
    QCOMPARE(line.options.csv, csv);
    QCOMPARE(line.options.readouts, readouts);
    QCOMPARE(line.options.headless(), !csv.isEmpty() || readouts);
}

void TestModelCommandLine::faults_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said"); // what the line says after "program : "

    QTest::newRow("an unknown quantity") << "cyclotron" << QStringList{"--set", "f=10MHz"}
                                         << "grandeur inconnue « f » : particle, B, U, R, detune";
    QTest::newRow("a value out of range") << "cyclotron" << QStringList{"--set", "B=5T"}
                                          << "B = 5 T hors de l'intervalle permis, de 0.5 T à 2 T";
    QTest::newRow("a bad unit") << "spectrographe" << QStringList{"--set", "U=20kT"}
                                << "U : « 20kT » n'est pas une valeur en V";
    QTest::newRow("a bad word")
        << "cyclotron" << QStringList{"--set", "particle=electron"}
        << "particle : « electron » inconnu ; au choix : proton, deuteron, alpha";
    QTest::newRow("no '='") << "cyclotron" << QStringList{"--set", "B"}
                            << "--set « B » : il faut NOM=VALEUR, comme B=1T";
    QTest::newRow("no name") << "cyclotron" << QStringList{"--set", "=1T"}
                             << "--set « =1T » : il faut NOM=VALEUR";
    QTest::newRow("the first bad --set of several")
        << "cyclotron" << QStringList{"--set", "B=1T", "--set", "R=2m", "--set", "U=1V"}
        << "R = 200 cm hors de l'intervalle permis";
    QTest::newRow("a control character, escaped") << "cyclotron" << QStringList{"--set", "B=1\x1bT"}
                                                  << "B : « 1\\eT » n'est pas une valeur en T";
    QTest::newRow("an unknown preset")
        << "spectrographe" << QStringList{"--preset", "argon"}
        << "préréglage « argon » inconnu : neon, hydrogen, chlorine, uranium";
    QTest::newRow("--csv without its file")
        << "cyclotron" << QStringList{"--csv"} << "l'option --csv attend une valeur";
    QTest::newRow("--csv with an empty name")
        << "cyclotron" << QStringList{"--csv="} << "--csv attend un nom de fichier";
    QTest::newRow("--readouts takes no value") << "cyclotron" << QStringList{"--readouts=1"}
                                               << "l'option --readouts ne prend pas de valeur";
    QTest::newRow("the others still once: --model")
        << "cyclotron" << QStringList{"--model", "--model"}
        << "l'option --model est donnée plusieurs fois";
    QTest::newRow("the others still once: --preset")
        << "cyclotron" << QStringList{"--preset", "alpha", "--preset=proton"}
        << "l'option --preset est donnée plusieurs fois";
    QTest::newRow("the others still once: --csv")
        << "cyclotron" << QStringList{"--csv", "a", "--csv", "b"}
        << "l'option --csv est donnée plusieurs fois";
    QTest::newRow("a program without a model: --model unknown")
        << "lanceval" << QStringList{"--model"} << "option inconnue « --model »";
    QTest::newRow("a program without a model: --set unknown")
        << "lanceval" << QStringList{"--set", "B=1T"} << "option inconnue « --set »";
    QTest::newRow("a program without a model: --csv unknown")
        << "lanceval" << QStringList{"--csv", "x.csv"} << "option inconnue « --csv »";
}

void TestModelCommandLine::faults()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const platform::CommandLine line = read(program, arguments);
    QVERIFY(!line.proceed);
    QCOMPARE(line.status, 2);
    QVERIFY(!line.error.contains(QLatin1Char('\n')));
    QVERIFY(!line.error.contains(QLatin1Char('\x1b')));
    const QString expected = QStringLiteral("%1 : %2").arg(program, said);
    QVERIFY2(line.error.startsWith(expected), qPrintable(line.error));
    QVERIFY(
        line.error.endsWith(QStringLiteral("(%1 --help donne la liste des options)").arg(program)));
}

void TestModelCommandLine::faultsInEnglish()
{
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    const auto french = qScopeGuard([] { platform::installLanguage(platform::sourceLanguage()); });
    QCOMPARE(read("cyclotron", {"--set", "B=5T"}).error,
             QStringLiteral("cyclotron: B = 5 T is outside the allowed range, 0.5 T to 2 T "
                            "(cyclotron --help lists the options)"));
    QCOMPARE(read("spectrographe", {"--set", "U=2kT"}).error,
             QStringLiteral("spectrographe: U: “2kT” is not a value in V (a number, then the "
                            "unit with or without a prefix: p n µ m c k M G) (spectrographe "
                            "--help lists the options)"));
    QCOMPARE(read("spectrographe", {"--set", "ions=Xe132"}).error.section(" (", 0, 0),
             QStringLiteral("spectrographe: ions: unknown “Xe132”; one of: H1, H2, He3, He4, "
                            "Li6, Li7, B10, B11, C12, C13, Ne20, Ne22, Cl35, Cl37, K39, K41, "
                            "Cu63, Cu65, U235, U238"));
    QVERIFY(read("spectrographe", {"--preset", "argon"})
                .error.contains(QStringLiteral("unknown preset “argon”")));
    QVERIFY(read("cyclotron", {"--set", "B"})
                .error.contains(QStringLiteral("--set “B”: NAME=VALUE is needed, such as B=1T")));
}

void TestModelCommandLine::valuesReachTheModel()
{
    // The preset first, whatever its place on the line, then each --set over it.
    const platform::CommandLine line =
        read("cyclotron", {"--set", "B=1T", "--preset", "proton", "--set", "B=1.2T"});
    QVERIFY2(line.proceed, qPrintable(line.error));
    cyclotron::CyclotronModel model;
    QString error;
    QVERIFY(platform::applyModelOptions(model, line.options, &error));
    QCOMPARE(model.number("B"), 1.2);
    QCOMPARE(model.number("R"), 0.67); // the preset's
    QCOMPARE(model.time(), 0.0);
}

void TestModelCommandLine::helpTellsTheModelsOptions()
{
    const platform::CommandLine line = read("spectrographe", {"--help"});
    QVERIFY(!line.proceed);
    QCOMPARE(line.status, 0);
    const QString& help = line.output;
    for (const char* option :
         {"--model", "--set NOM=VALEUR", "--preset NOM", "--csv FICHIER", "--readouts"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QVERIFY(help.contains(QStringLiteral("ions, z, U, B, filter, E, B0, spread")));
    QVERIFY(help.contains(QStringLiteral("neon, hydrogen, chlorine, uranium")));
    QVERIFY(help.contains(QStringLiteral("Chaque option une fois au plus, sauf --set")));
    // A program without a model tells none of it, and the rule as ever.
    const QString plain = read("lanceval", {"--help"}).output;
    QVERIFY(!plain.contains(QStringLiteral("--model")));
    QVERIFY(!plain.contains(QStringLiteral("--set")));
    QVERIFY(plain.contains(QStringLiteral("Chaque option une fois au plus ;")));
}

void TestModelCommandLine::headlessSpectrograph()
{
    // The real program, with no display to reach: it runs the model and writes its
    // CSV, then ends with status 0, without a window.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("neon.csv"));
    QProcess process;
    process.setProcessEnvironment(noDisplay());
    process.start(SPECTROGRAPHE_EXECUTABLE,
                  {"--model", "--set", "ions=Ne20,Ne22", "--set", "B=0.1T", "--csv", file});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    // Exactly the run the model computes here, header first.
    spectrographe::SpectrographModel model;
    QVERIFY(model.set("ions", "Ne20,Ne22", nullptr));
    QVERIFY(model.set("B", "0.1T", nullptr));
    while (model.step()) { }
    QCOMPARE(data, physics::runCsv(model));
    QVERIFY(data.startsWith("t (s),x1 (m),y1 (m),vx1 (m/s),vy1 (m/s),Ek1 (J),x2 (m),"));
    // The impacts of the textbook's neon (1 kV, 0.1 T): 40.7 cm and 42.7 cm.
    const QList<QByteArray> last = data.trimmed().split('\n').constLast().split(',');
    QVERIFY(std::abs(last.at(1).toDouble() - 0.407) < 0.0005);
    QVERIFY(std::abs(last.at(6).toDouble() - 0.427) < 0.0005);
    // Nothing else left in the folder: the file was written whole, then named.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"neon.csv"});

    // --readouts prints its lines, the energies in eV too.
    process.start(SPECTROGRAPHE_EXECUTABLE, {"--preset", "neon", "--readouts"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray readouts = process.readAllStandardOutput();
    QCOMPARE(readouts, physics::readoutsCsv(model.readouts()));
    QVERIFY(readouts.contains("\nEk1,1000,eV\n"));
}

void TestModelCommandLine::headlessTransfer()
{
    // The real orbites: --set dv1=hohmann --set dv2=hohmann runs the whole transfer,
    // each burn fired at its apsis, and its CSV and readouts tell the same run.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("transfer.csv"));
    const QStringList sets = {"--set",       "altitude=300km", "--set",
                              "dv1=hohmann", "--set",          "dv2=hohmann"};
    QProcess process;
    process.setProcessEnvironment(noDisplay());
    process.start(ORBITES_EXECUTABLE, sets + QStringList{"--csv", file});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    const QList<QByteArray> lines = data.trimmed().split('\n');
    QVERIFY(lines.first().startsWith("t (s),x (m),y (m),vx (m/s),vy (m/s),altitude (m),v (m/s)"));
    // The parking orbit, the transfer ellipse, the final circle, in that order.
    QList<int> orbits;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const int orbit = lines.at(k).split(',').constLast().toInt();
        if (orbits.isEmpty() || orbits.constLast() != orbit)
            orbits.append(orbit);
    }
    QCOMPARE(orbits, (QList<int>{1, 2, 3}));
    const QList<QByteArray> last = lines.constLast().split(',');
    QVERIFY(std::abs(last.at(5).toDouble() - 35786e3) < 1e3);

    process.start(ORBITES_EXECUTABLE, sets + QStringList{"--readouts"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    QMap<QByteArray, double> readouts;
    for (const QByteArray& line : process.readAllStandardOutput().trimmed().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        readouts.insert(fields.at(0), fields.at(1).toDouble());
    }
    // The end of the same run, and the transfer Wikipedia works out ("Hohmann transfer
    // orbit", example: from 300 km, 2.42 and 1.46 km/s).
    QCOMPARE(readouts.value("t"), last.at(0).toDouble());
    QCOMPARE(readouts.value("v"), last.at(6).toDouble());
    QVERIFY(std::abs(readouts.value("dv1") - 2420) < 10);
    QVERIFY(std::abs(readouts.value("dv2") - 1460) < 10);
    // Exactly the run the model computes here.
    orbites::TransferModel model;
    for (qsizetype k = 0; k + 1 < sets.size(); k += 2) {
        const QString& set = sets.at(k + 1);
        QVERIFY(model.set(set.section('=', 0, 0), set.section('=', 1), nullptr));
    }
    while (model.step()) { }
    QCOMPARE(data, physics::runCsv(model));
}

void TestModelCommandLine::headlessFaults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("a value out of range")
        << QStringList{"--set", "B=5T", "--csv", "FILE"} << "B = 5 T hors de l'intervalle";
    QTest::newRow("a folder that does not exist")
        << QStringList{"--csv", "FOLDER/missing/run.csv"}
        << "« FOLDER/missing/run.csv » n'a pas pu être écrit";
}

void TestModelCommandLine::headlessFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("run.csv"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("before\n");
    old.close();
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("FOLDER"), folder.path());
        argument.replace(QStringLiteral("FILE"), file);
    }
    said.replace(QStringLiteral("FOLDER"), folder.path());
    QProcess process;
    process.setProcessEnvironment(noDisplay());
    process.start(SPECTROGRAPHE_EXECUTABLE, arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 2);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY2(error.startsWith(QStringLiteral("spectrographe : ")), qPrintable(error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // What the file held is untouched.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("before\n"));
}

QTEST_GUILESS_MAIN(TestModelCommandLine)
#include "tst_modelcommandline.moc"
