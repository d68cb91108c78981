// The programs' texts in each language they speak. Each real form is created on
// the offscreen platform in French and in English, and every text it shows (window
// caption, labels, buttons, edit box, hints) is read from its widgets and compared
// with the table of its program: a text that the table does not list, or that kept
// its French in English, fails. English texts are measured in the form's own fonts
// against their places. The language rules (locale, --lang) are tried on the real
// executables, and the file dialog and the classroom texts on the real program.

#include "filedialogkit.h"
#include "testkit.h"

#include "Unit1.h"
#include "demos.h"

#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/classroom/demonstration.h>
#include <platform/core/timer.h>
#include <platform/drawing/fpmode.h>
#include <platform/system/language.h>
#include <platform/system/opendialog.h>
#include <platform/widgets/label.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QMetaProperty>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Texts = QMap<QString, QString>;

// Every text a form shows, by "widget.property": the window's caption, and each
// control's caption, text and hint that is not empty.
Texts textsOf(QWidget& form)
{
    Texts texts;
    texts.insert(QStringLiteral("form.windowTitle"), form.windowTitle());
    if (const QString hint = form.property("hint").toString(); !hint.isEmpty())
        texts.insert(QStringLiteral("form.hint"), hint);
    const QList<QWidget*> children = form.findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QMetaObject* meta = child->metaObject();
        if (child->objectName().isEmpty()
            || !QByteArray(meta->className()).startsWith("platform::"))
            continue;
        for (const char* name : {"caption", "text", "hint"}) {
            const int index = meta->indexOfProperty(name);
            if (index < 0)
                continue;
            const QString value = meta->property(index).read(child).toString();
            if (!value.isEmpty())
                texts.insert(child->objectName() + QLatin1Char('.') + QLatin1String(name), value);
        }
    }
    return texts;
}

std::unique_ptr<QWidget> createForm(const QString& program)
{
    if (program == QLatin1String("lanceval"))
        return std::make_unique<lanceval::TForm1>();
    return nullptr;
}

struct Opened {
    std::unique_ptr<platform::Demonstration> demo;
    std::unique_ptr<QWidget> launcher;
    QWidget& form() { return demo ? static_cast<QWidget&>(demo->form()) : *launcher; }
};

Opened openProgram(const QString& program)
{
    Opened opened;
    opened.demo = demos::create(program);
    if (!opened.demo)
        opened.launcher = createForm(program);
    return opened;
}

// The width of a text as a label draws it, its blanks included.
qreal advance(const QFont& font, const QString& text)
{
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    return QFontMetricsF(font).horizontalAdvance(shown);
}

qsizetype leadingBlanks(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char(' '))
        ++count;
    return count;
}

// Where the word after the last run of three blanks or more starts, or -1.
qsizetype lastPlacedWord(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype run = trimmed.lastIndexOf(QStringLiteral("   "));
    if (run < 0)
        return -1;
    qsizetype at = text.indexOf(trimmed) + run;
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
    return at;
}

QProcessEnvironment environmentWith(const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE",
                             "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    return environment;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runProgram(const QString& executable, const QStringList& arguments, const QStringList& settings)
{
    QProcess process;
    process.setProcessEnvironment(environmentWith(settings));
    process.start(executable, arguments);
    Run run;
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formTexts_data();
    void formTexts();
    void englishFitsItsPlace_data();
    void englishFitsItsPlace();
    void textsSetWhileRunning_data();
    void textsSetWhileRunning();
    void fileDialogSpeaksTheLanguage_data();
    void fileDialogSpeaksTheLanguage();
    void classroomTexts();
    void progressSaid_data();
    void progressSaid();
    void languageOfALocale_data();
    void languageOfALocale();
    void languageAtStart_data();
    void languageAtStart();
    void everyFrenchTextHasItsTranslation();
};

void TestLanguages::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
    QCOMPARE(platform::availableLanguages(), (QStringList{"fr", "en"}));
}

void TestLanguages::cleanup()
{
    QVERIFY(platform::installLanguage(QStringLiteral("fr")));
}

// ---------------------------------------------------------------------------------
// Each form's texts, in both languages

void TestLanguages::formTexts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Texts>("texts");

    // clang-format off
    QTest::newRow("globerond fr") << "globerond" << "fr" << Texts{
        {"form.windowTitle", "Satellite terrestre                                  Orvik"},
        {"WorldButton.caption", "  Cliquez !"},
        {"Label1.caption", "t =   0 min "},
        {"Label2.caption", " Cliquez à l'intérieur du cadre pour démarrer    "},
        {"Label4.caption", " "}};
    QTest::newRow("globerond en") << "globerond" << "en" << Texts{
        {"form.windowTitle", "Earth satellite                                        Orvik"},
        {"WorldButton.caption", "  Click!"},
        {"Label1.caption", "t =   0 min "},
        {"Label2.caption", " Click inside the frame to start    "},
        {"Label4.caption", " "}};
    QTest::newRow("orbites fr") << "orbites" << "fr" << Texts{
        {"form.windowTitle", "   Mise   en   orbite    géostationnaire           Orvik"},
        {"form.hint", "pôle"},
        {"Label1.caption", "  Cliquez  !  "},
        {"Label2.caption", " 3 orbites :  basse,  elliptique,  géostationnaire  "},
        {"Label2.hint", "Sur la terre, sont représentés un pôle et un autre point"},
        {"Label3.caption", "Label3"},
        {"Label4.caption", "Label4"},
        {"Edit1.text", "On a représenté un pôle et un point de l'équateur"}};
    QTest::newRow("orbites en") << "orbites" << "en" << Texts{
        {"form.windowTitle", "   Geostationary   orbit   insertion                 Orvik"},
        {"form.hint", "pole"},
        {"Label1.caption", "     Click!     "},
        {"Label2.caption", " 3 orbits:    low,    elliptical,    geostationary        "},
        {"Label2.hint", "On the Earth, a pole and another point are shown"},
        {"Label3.caption", "Label3"},
        {"Label4.caption", "Label4"},
        {"Edit1.text", "A pole and a point on the equator are shown"}};
    QTest::newRow("spectrographe fr") << "spectrographe" << "fr" << Texts{
        {"form.windowTitle", "Particules dans un champ magnétique B                           Orvik"},
        {"Label1.caption", "  Particules différentes , de même vitesse , dans un champ  uniforme   "},
        {"Label3.caption", "  Champ B "},
        {"Label4.caption", " Champ nul                      Détecteur  "},
        {"Label5.caption", " Source "},
        {"Label6.caption", "Marche - arrêt : cliquez !"}};
    QTest::newRow("spectrographe en") << "spectrographe" << "en" << Texts{
        {"form.windowTitle", "Particles in a magnetic field B                                            Orvik"},
        {"Label1.caption", "  Different particles, with the same velocity, in a uniform field   "},
        {"Label3.caption", "  B field "},
        {"Label4.caption", " Zero field                        Detector  "},
        {"Label5.caption", " Source "},
        {"Label6.caption", "Click to start or stop"}};
    QTest::newRow("cyclotron fr") << "cyclotron" << "fr" << Texts{
        {"form.windowTitle", " Le cyclotron                                                     Orvik"},
        {"Label1.caption", " Cliquez !"},
        {"Label3.caption", "     Sortie "},
        {"Label4.caption", "    Potentiels :  "},
        {"Label5.caption", " Pause  "},
        {"Edit1.text", "Edit1"}};
    QTest::newRow("cyclotron en") << "cyclotron" << "en" << Texts{
        {"form.windowTitle", " The cyclotron                                                   Orvik"},
        {"Label1.caption", " Click!     "},
        {"Label3.caption", "       Exit   "},
        {"Label4.caption", "    Potentials:  "},
        {"Label5.caption", " Pause  "},
        {"Edit1.text", "Edit1"}};
    QTest::newRow("lanceval fr") << "lanceval" << "fr" << Texts{
        {"form.windowTitle", "Form1"},
        {"SpeedButton1.caption", " Choisir !"},
        {"Label1.caption", " Chimie organique par les strucures: Didacticiels et tests    "},
        {"Label2.caption", "orvik@example.org    2000      "}};
    QTest::newRow("lanceval en") << "lanceval" << "en" << Texts{
        {"form.windowTitle", "Form1"},
        {"SpeedButton1.caption", " Choose!"},
        {"Label1.caption", " Organic chemistry through structures: tutorials and tests    "},
        {"Label2.caption", "orvik@example.org    2000      "}};
    // clang-format on
}

// The form created with the language installed shows exactly its table's texts:
// none missing, none more, none left in French.
void TestLanguages::formTexts()
{
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(Texts, texts);
    QVERIFY(platform::installLanguage(language));
    Opened opened = openProgram(program);
    QCOMPARE(textsOf(opened.form()), texts);
}

// Each English label still fits its place, measured in its own font. A label is as
// wide as its caption, blanks included: in English it reaches no further than the
// French one, and a coloured label, whose band shows, keeps the band's length. A
// word that blanks place (the name in a caption, the second word of a label) starts
// where the French one does, and a text that leading blanks centre stays centred.
// Each within one blank's width.
void TestLanguages::englishFitsItsPlace_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : demos::names() + QStringList{QStringLiteral("lanceval")})
        QTest::newRow(qPrintable(program)) << program;
}

void TestLanguages::englishFitsItsPlace()
{
    QFETCH(QString, program);
    Opened french = openProgram(program);
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    Opened english = openProgram(program);

    struct Place {
        QString name;
        QString fr;
        QString en;
        QFont font;
        // The labels' widths in both languages; none for a window's caption, whose
        // width is the title bar's.
        const platform::Label* frLabel;
        const platform::Label* enLabel;
    };
    QList<Place> places{{QStringLiteral("caption"), french.form().windowTitle(),
                         english.form().windowTitle(), french.form().font(), nullptr, nullptr}};
    for (auto* label : french.form().findChildren<platform::Label*>()) {
        auto* other = english.form().findChild<platform::Label*>(label->objectName());
        QVERIFY(other);
        places.append(
            {label->objectName(), label->caption(), other->caption(), label->font(), label, other});
    }
    for (const Place& place : places) {
        const qreal blank = advance(place.font, QStringLiteral(" "));
        const QString why =
            QStringLiteral("%1: \"%2\" for \"%3\"").arg(place.name, place.en, place.fr);
        if (place.frLabel) {
            const int frWidth = place.frLabel->width();
            const int enWidth = place.enLabel->width();
            const QString widths =
                QStringLiteral(": %1 pixels wide, not %2").arg(enWidth).arg(frWidth);
            QVERIFY2(enWidth <= frWidth + blank + 0.5, qPrintable(why + widths));
            if (place.frLabel->color().isValid())
                QVERIFY2(enWidth >= frWidth - blank - 0.5, qPrintable(why + widths));
            // A label of a fixed size holds its letters; trailing blanks only widen
            // its background.
            QString ink = place.en;
            while (ink.endsWith(QLatin1Char(' ')))
                ink.chop(1);
            QVERIFY2(advance(place.font, ink) <= enWidth + 0.5, qPrintable(why));
        }
        const qsizetype frWord = lastPlacedWord(place.fr);
        const qsizetype enWord = lastPlacedWord(place.en);
        if (frWord >= 0) {
            QVERIFY2(enWord >= 0, qPrintable(why));
            const qreal frAt = advance(place.font, place.fr.left(frWord));
            const qreal enAt = advance(place.font, place.en.left(enWord));
            QVERIFY2(qAbs(enAt - frAt) <= blank + 0.5,
                     qPrintable(why + QStringLiteral(": at %1, not %2").arg(enAt).arg(frAt)));
        }
        if (place.frLabel && frWord < 0 && leadingBlanks(place.fr) >= 3) {
            const auto centre = [&](const QString& text) {
                const QString ink = text.trimmed();
                return advance(place.font, text.left(leadingBlanks(text)))
                    + advance(place.font, ink) / 2;
            };
            QVERIFY2(qAbs(centre(place.en) - centre(place.fr)) <= blank + 0.5, qPrintable(why));
        }
    }
}

// Texts the programs set as they run: the globe's button once a day is stopped, the
// potentials' caption of the cyclotron, the launcher's filter.
void TestLanguages::textsSetWhileRunning_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("fr") << "fr";
    QTest::newRow("en") << "en";
}

void TestLanguages::textsSetWhileRunning()
{
    QFETCH(QString, language);
    const bool en = language == QLatin1String("en");
    QVERIFY(platform::installLanguage(language));

    {
        std::unique_ptr<platform::Demonstration> globe = demos::create(QStringLiteral("globerond"));
        QVERIFY(testkit::open(*globe));
        globe->callStart();
        testkit::ticks(&globe->timer(), 2);
        globe->callStart(); // a second click stops the day
        const Texts texts = textsOf(globe->form());
        QCOMPARE(texts.value(QStringLiteral("WorldButton.caption")),
                 en ? QStringLiteral("&Start!") : QStringLiteral("&Démarrer!"));
        QCOMPARE(texts.value(QStringLiteral("Label1.caption")), QStringLiteral("t=   0min"));
        QVERIFY(globe->paused());
    }
    {
        std::unique_ptr<platform::Demonstration> cyclotron =
            demos::create(QStringLiteral("cyclotron"));
        QVERIFY(testkit::open(*cyclotron));
        cyclotron->callStart();
        QStringList captions;
        for (int k = 0; k < 50 && !cyclotron->runEnded(); ++k) {
            testkit::ticks(&cyclotron->timer(), 1);
            const QString caption =
                textsOf(cyclotron->form()).value(QStringLiteral("Label4.caption"));
            if (captions.isEmpty() || captions.constLast() != caption)
                captions << caption;
        }
        const QStringList expected = en ? QStringList{"    Potentials:  ", "+ Potentials -  ",
                                                      "- Potentials +  ", "+ Potentials -  "}
                                        : QStringList{"    Potentiels :  ", "+ Potentiels -  ",
                                                      "- Potentiels +  ", "+ Potentiels -  "};
        QCOMPARE(captions, expected);
    }
    {
        lanceval::TForm1 launcher;
        QCOMPARE(launcher.OpenDialog1->filter(),
                 QString(en ? "organic chemistry, structures|*.QUB;*.qub;"
                            : "chimie organique, structures|*.QUB;*.qub;")
                     + QString(lanceval::TForm1::TutorialOnly ? "" : "*.bat;*.BAT;"));
    }
}

// Qt's own file dialog, opened by the launcher's button, speaks the same language,
// and lists the filter by its translated name.
void TestLanguages::fileDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("filter");
    QTest::newRow("fr") << "fr"
                        << "Ouvrir"
                        << "Annuler"
                        << "chimie organique, structures";
    QTest::newRow("en") << "en"
                        << "Open"
                        << "Cancel"
                        << "organic chemistry, structures";
}

void TestLanguages::fileDialogSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, filter);
    QVERIFY(platform::installLanguage(language));
    lanceval::TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    testkit::FileDialogDriver driver(testkit::cancel());
    testkit::click(form.SpeedButton1, {59, 15});
    QVERIFY(driver.done());
    QCOMPARE(driver.title(), title);
    QCOMPARE(driver.cancelText(), cancel);
    QCOMPARE(driver.nameFilters().size(), 1);
    QVERIFY2(driver.nameFilters().constFirst().startsWith(filter + QStringLiteral(" (*.QUB")),
             qPrintable(driver.nameFilters().constFirst()));
}

// The classroom's help window, pace notice and command-line texts in English.
void TestLanguages::classroomTexts()
{
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    std::unique_ptr<platform::Demonstration> demo = demos::create(QStringLiteral("orbites"));
    platform::Classroom classroom(demo->form(), platform::ProgramKind::Animation, demo.get());
    classroom.show({});
    QVERIFY(QTest::qWaitForWindowExposed(&demo->form()));
    classroom.slower();
    QCOMPARE(classroom.notice()->text(), QStringLiteral("Speed: slow (× 1/4)"));
    classroom.faster();
    QCOMPARE(classroom.notice()->text(), QStringLiteral("Speed: normal"));
    classroom.showHelp();
    QCOMPARE(classroom.helpWindow()->windowTitle(), QStringLiteral("Help: keys and options"));
    const QString help = classroom.helpWindow()->findChild<QLabel*>()->text();
    QVERIFY2(help.startsWith(QStringLiteral("<h3>Help: keys and options</h3>")), qPrintable(help));
    QVERIFY2(
        help.contains(QStringLiteral(
            "<b>Page Down or Right arrow</b></td><td>one step, while the animation is paused")),
        qPrintable(help));
    classroom.helpWindow()->close();

    const QString program = QStringLiteral("orbites");
    const platform::CommandLine bad =
        platform::readCommandLine({program, QStringLiteral("--speed"), QStringLiteral("turbo")},
                                  program, platform::ProgramKind::Animation);
    QCOMPARE(bad.error,
             QStringLiteral("orbites: unknown speed \"turbo\": slow, normal or fast "
                            "(orbites --help lists the options)"));
    const platform::CommandLine chosen =
        platform::readCommandLine({program, QStringLiteral("--lang=en")}, program,
                                  platform::ProgramKind::Animation);
    QVERIFY(chosen.proceed);
    QCOMPARE(chosen.options.language, QStringLiteral("en"));
}

// ---------------------------------------------------------------------------------
// Which language a program speaks

void TestLanguages::languageOfALocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << "C"
                       << "fr";
    QTest::newRow("French") << "fr_FR"
                            << "fr";
    QTest::newRow("Belgian French") << "fr_BE"
                                    << "fr";
    QTest::newRow("American English") << "en_US"
                                      << "en";
    QTest::newRow("British English") << "en_GB"
                                     << "en";
    QTest::newRow("German, not spoken: French") << "de_DE"
                                                << "fr";
}

void TestLanguages::languageOfALocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(platform::languageForLocale(QLocale(locale)), language);
}

// The real executable, by what it prints before any window: its help, or the line
// about a bad option, in the language the locale or --lang chooses.
void TestLanguages::languageAtStart_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");

    const QString french = QStringLiteral("Utilisation : cyclotron [options]\n");
    const QString english = QStringLiteral("Usage: cyclotron [options]\n");
    const QStringList help{QStringLiteral("--help")};
    QTest::newRow("no locale at all") << QStringList{} << help << 0 << french;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << help << 0 << french;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << help << 0 << french;
    QTest::newRow("LANG=C.UTF-8, LANGUAGE=en not read")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=en"} << help << 0 << french;
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << help << 0 << french;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << help << 0 << english;
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << help << 0 << english;
    QTest::newRow("LANG=de_DE.UTF-8: French")
        << QStringList{"LANG=de_DE.UTF-8"} << help << 0 << french;
    QTest::newRow("German, then English in LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << help << 0 << english;
    // gettext's rule: LANGUAGE comes first wherever the locale is not C.
    QTest::newRow("French locale, English first in LANGUAGE")
        << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=en:fr"} << help << 0 << english;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << help << 0 << french;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=en_US.UTF-8"} << help << 0 << english;
    QTest::newRow("--lang en over a French locale")
        << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--lang", "en", "--help"} << 0 << english;
    QTest::newRow("--lang=fr over an English locale")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help", "--lang=fr"} << 0 << french;
    QTest::newRow("--version names the translator")
        << QStringList{"LANG=C"} << QStringList{"--lang", "en", "--version"} << 0
        << "cyclotron 1.0\nEnglish translation: the Orvik suite's authors\n";
    QTest::newRow("--lang de")
        << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--lang", "de"} << 2
        << "cyclotron : langue « de » inconnue : fr, en (cyclotron --help donne la liste des "
           "options)\n";
    QTest::newRow("--lang de, English locale")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang", "de"} << 2
        << "cyclotron: unknown language \"de\": fr, en (cyclotron --help lists the options)\n";
    QTest::newRow("--lang without its value")
        << QStringList{"LANG=C"} << QStringList{"--lang"} << 2
        << "cyclotron : l'option --lang attend une valeur (cyclotron --help donne la liste des "
           "options)\n";
    QTest::newRow("--lang en, then a zoom without its value")
        << QStringList{} << QStringList{"--lang", "en", "--zoom"} << 2
        << "cyclotron: option --zoom needs a value (cyclotron --help lists the options)\n";
    QTest::newRow("--lang en, then a bad zoom")
        << QStringList{} << QStringList{"--lang", "en", "--zoom", "9"} << 2
        << "cyclotron: invalid zoom \"9\": a number from 1 to 4, such as 1.5 (cyclotron "
           "--help lists the options)\n";
}

void TestLanguages::languageAtStart()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    const Run run = runProgram(QStringLiteral(CYCLOTRON_EXECUTABLE), arguments, settings);
    QCOMPARE(run.status, status);
    if (status == 0) {
        QVERIFY2(run.out.startsWith(printed), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    } else {
        QCOMPARE(run.err, printed);
        QCOMPARE(run.out, QString());
    }
}

// Every French text a form shows has its English counterpart in the translation:
// a form's text that came out the same in English is one of the few that English
// writes alike (names, numbers, units), listed here.
void TestLanguages::everyFrenchTextHasItsTranslation()
{
    const QStringList alike{QStringLiteral(" "),
                            QStringLiteral("t =   0 min "),
                            QStringLiteral("Label3"),
                            QStringLiteral("Label4"),
                            QStringLiteral(" Source "),
                            QStringLiteral(" Pause  "),
                            QStringLiteral("Edit1"),
                            QStringLiteral("Form1"),
                            QStringLiteral("orvik@example.org    2000      ")};
    for (const QString& program : demos::names() + QStringList{QStringLiteral("lanceval")}) {
        QVERIFY(platform::installLanguage(QStringLiteral("fr")));
        Opened french = openProgram(program);
        QVERIFY(platform::installLanguage(QStringLiteral("en")));
        Opened english = openProgram(program);
        const Texts fr = textsOf(french.form());
        const Texts en = textsOf(english.form());
        QCOMPARE(en.keys(), fr.keys());
        for (auto it = fr.cbegin(); it != fr.cend(); ++it) {
            if (en.value(it.key()) == it.value())
                QVERIFY2(alike.contains(it.value()),
                         qPrintable(program + QStringLiteral(" ") + it.key()
                                    + QStringLiteral(": \"") + it.value()
                                    + QStringLiteral("\" is not translated")));
        }
    }
}

// Where a run stands, as a page reads it out to a screen reader: nothing before the
// start, then each phase of the demonstration in its order, in the program's
// language, up to its end.
void TestLanguages::progressSaid_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("phases");
    QTest::newRow("orbites fr") << "fr"
                                << "orbites"
                                << QStringList{"orbite basse", "orbite de transfert",
                                               "orbite géostationnaire"};
    QTest::newRow("orbites en") << "en"
                                << "orbites"
                                << QStringList{"low orbit", "transfer orbit",
                                               "geostationary orbit"};
    QTest::newRow("spectrographe fr")
        << "fr"
        << "spectrographe" << QStringList{"de la source", "leurs demi-cercles", "sont tracés"};
    QTest::newRow("spectrographe en")
        << "en"
        << "spectrographe" << QStringList{"from the source", "their half-circles", "are drawn"};
    QTest::newRow("cyclotron fr") << "fr"
                                  << "cyclotron"
                                  << QStringList{"étape 1 sur 50", "étape 49 sur 50",
                                                 "sortie du cyclotron après 50 étapes"};
    QTest::newRow("cyclotron en") << "en"
                                  << "cyclotron"
                                  << QStringList{"step 1 of 50", "step 49 of 50",
                                                 "left the cyclotron after 50 steps"};
    QTest::newRow("globerond fr") << "fr"
                                  << "globerond"
                                  << QStringList{"temps simulé : 180 min",
                                                 "temps simulé : 1440 min"};
    QTest::newRow("globerond en") << "en"
                                  << "globerond"
                                  << QStringList{"simulated time: 180 min",
                                                 "simulated time: 1440 min"};
}

void TestLanguages::progressSaid()
{
    QFETCH(QString, language);
    QFETCH(QString, program);
    QFETCH(QStringList, phases);
    QVERIFY(platform::installLanguage(language));
    std::unique_ptr<platform::Demonstration> demo = demos::create(program);
    QVERIFY(testkit::open(*demo));
    QCOMPARE(demo->progress(), QString());

    testkit::click(demo->startSpot());
    QStringList said;
    for (int tick = 0; tick < demo->length() && !demo->complete(); ++tick) {
        testkit::ticks(&demo->timer(), 1);
        const QString now = demo->progress();
        if (said.isEmpty() || said.constLast() != now)
            said << now;
    }
    QVERIFY(demo->complete());
    // Each phase is said, in order, and nothing is said in the other language.
    qsizetype from = 0;
    for (const QString& phase : phases) {
        const auto found = std::find_if(said.cbegin() + from, said.cend(),
                                        [&](const QString& text) { return text.contains(phase); });
        QVERIFY2(found != said.cend(), qPrintable(phase + " not in: " + said.join(" | ")));
        from = found - said.cbegin();
    }
    const QRegularExpression otherLanguage(language == QLatin1String("en")
                                               ? QStringLiteral("\\b(le|la|les|sur)\\b")
                                               : QStringLiteral("\\b(the|of|on)\\b"));
    for (const QString& text : std::as_const(said))
        QVERIFY2(!text.contains(otherLanguage), qPrintable(text));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
