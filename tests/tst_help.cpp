// The help (F1, the page's Help button): each program's own text, on a desktop and
// in a page, in both languages; drawn inside a full-screen window, whole in it and
// at the classroom's scale; and the ways it closes, after which the program takes
// its first click again. CTest runs it on an offscreen screen of 1920 x 1080 (a
// projector) and again on one of 320 x 568 (a phone held upright).

#include "lesson.h"
#include "testkit.h"

#include "demos.h"

#include <platform/classroom/classroom.h>
#include <platform/classroom/commandline.h>
#include <platform/classroom/help.h>
#include <platform/system/language.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPointingDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

using platform::Classroom;
using platform::ClassroomOptions;
using platform::HelpPlace;
using platform::ProgramKind;

Q_DECLARE_METATYPE(platform::HelpPlace)

namespace {

using testkit::Lesson;

// Shows the program's window, in full screen or as it is, and waits until it is active.
[[nodiscard]] bool open(Lesson& lesson, bool fullScreen)
{
    ClassroomOptions options;
    options.fullScreen = fullScreen;
    return lesson.open(options);
}

// Where the start spot is drawn in the stage: the middle of its pixel.
QPoint startOnStage(const Lesson& lesson)
{
    const platform::Spot spot = lesson.demo->startSpot();
    const QPoint inForm = spot.widget->mapTo(&lesson.demo->form(), spot.at);
    auto* stage = static_cast<QGraphicsView*>(lesson.classroom.stage());
    return stage->viewportTransform().map(QPointF(inForm) + QPointF(0.5, 0.5)).toPoint();
}

[[nodiscard]] bool openHelp(Lesson& lesson)
{
    lesson.key(Qt::Key_F1);
    return QTest::qWaitFor([&] {
        return lesson.classroom.helpWindow() != nullptr
            && lesson.classroom.helpWindow()->isVisible();
    });
}

QPushButton* closeButton(const Lesson& lesson)
{
    return lesson.classroom.helpWindow()->findChild<QPushButton*>(
        QStringLiteral("classroomHelpClose"));
}

// A tap of one finger.
void tap(QWindow* window, QPointingDevice* finger, QPoint at)
{
    QTest::touchEvent(window, finger).press(0, at);
    QTest::touchEvent(window, finger).release(0, at);
}

platform::ProgramUsage usageOf(const QString& program)
{
    return program == QLatin1String("lanceval") ? platform::ProgramUsage{}
                                                : demos::create(program)->usage();
}

ProgramKind kindOf(const QString& program)
{
    return program == QLatin1String("lanceval") ? ProgramKind::Launcher : ProgramKind::Animation;
}

QString helpText(const QString& program, HelpPlace place)
{
    return platform::helpRichText(QString(),
                                  platform::helpSections(program, kindOf(program), usageOf(program),
                                                         place));
}

// The labels the page's bar shows, in `language`, as the page's script writes them.
QStringList pageButtonLabels(const QString& language)
{
    QFile script(QStringLiteral(PAGE_SCRIPT));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(script.readAll());
    // The script's texts: the English ones first, then after "} : {" the French.
    const qsizetype start = text.indexOf(QStringLiteral("const texts = english ? {"));
    const qsizetype middle = text.indexOf(QStringLiteral("} : {"), start);
    const qsizetype end = text.indexOf(QStringLiteral("};"), middle);
    if (start < 0 || middle < 0 || end < 0)
        return {};
    const QString block = language == QLatin1String("en") ? text.mid(start, middle - start)
                                                          : text.mid(middle, end - middle);
    QStringList labels;
    static const QRegularExpression button(
        QStringLiteral("(fullscreen|slower|faster|step|save|copy|help): \\['([^']+)'"));
    for (const QRegularExpressionMatch& match : button.globalMatch(block))
        labels << match.captured(2);
    return labels;
}

// Restores the French texts once a test has spoken English.
auto backToFrench()
{
    return qScopeGuard([] { platform::installLanguage(platform::sourceLanguage()); });
}

const QStringList kPrograms{QStringLiteral("globerond"), QStringLiteral("orbites"),
                            QStringLiteral("spectrographe"), QStringLiteral("cyclotron")};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void eachProgramSaysItsOwn_data();
    void eachProgramSaysItsOwn();
    void commandLineHelpTellsTheEditBoxOnlyWhereThereIsOne_data();
    void commandLineHelpTellsTheEditBoxOnlyWhereThereIsOne();
    void bothLanguagesComplete_data();
    void bothLanguagesComplete();
    void insideTheWindowFitsAndScales_data();
    void insideTheWindowFitsAndScales();
    void closing_data();
    void closing();
    void windowOfItsOwn();
};

void TestHelp::eachProgramSaysItsOwn_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<HelpPlace>("place");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QStringList desktop{"F11", "Échap", "F1", "--zoom F", "--fullscreen", "--lang LANGUE"};
    const QStringList animationKeys{"- ou F7", "+ ou F8", "Page suivante",
                                    "Ctrl+C",  "Ctrl+S",  "--speed VITESSE"};
    const QStringList notOnDesktop{"?lang=en", "?bare", "Boutons de la page", "Toucher"};
    QStringList page{"Toucher ou clic",
                     "Entrée ou Espace",
                     "demande au navigateur le plein écran",
                     "télécharge l'image",
                     "?lang=en",
                     "?speed=slow",
                     "?zoom=2",
                     "?bare"};
    page += pageButtonLabels(QStringLiteral("fr"));
    const QStringList notInAPage{"--zoom", "--fullscreen", "--speed", "--lang",
                                 "ligne de commande"};
    const QString editBox = QStringLiteral("zone de saisie");
    const QStringList gestures{"Double clic", "Bouton maintenu"};
    const QStringList touches{"Deux touchers rapides", "Appui long"};

    QTest::newRow("globerond") << "globerond" << HelpPlace::Desktop
                               << desktop + animationKeys + QStringList{"Clic"}
                               << notOnDesktop + gestures + QStringList{editBox};
    QTest::newRow("orbites") << "orbites" << HelpPlace::Desktop
                             << desktop + animationKeys + QStringList{"Clic"} + gestures
                             << notOnDesktop + QStringList{editBox};
    QTest::newRow("spectrographe") << "spectrographe" << HelpPlace::Desktop
                                   << desktop + animationKeys + QStringList{"Clic", "Double clic"}
                                   << notOnDesktop + QStringList{"Bouton maintenu", editBox};
    QTest::newRow("cyclotron") << "cyclotron" << HelpPlace::Desktop
                               << desktop + animationKeys + QStringList{"Clic", editBox}
                               << notOnDesktop + gestures;
    QTest::newRow("globerond in a page")
        << "globerond" << HelpPlace::Page << page << notInAPage + touches + QStringList{editBox};
    QTest::newRow("orbites in a page")
        << "orbites" << HelpPlace::Page << page + touches << notInAPage + QStringList{editBox};
    QTest::newRow("spectrographe in a page")
        << "spectrographe" << HelpPlace::Page << page + QStringList{"Deux touchers rapides"}
        << notInAPage + QStringList{"Appui long", editBox};
    QTest::newRow("cyclotron in a page")
        << "cyclotron" << HelpPlace::Page << page + QStringList{editBox} << notInAPage + touches;
    // The launcher has no pace, step, picture or gesture of its own, and no page.
    QTest::newRow("lanceval") << "lanceval" << HelpPlace::Desktop << desktop
                              << notOnDesktop + animationKeys + QStringList{"Souris", "Clic"};
}

void TestHelp::eachProgramSaysItsOwn()
{
    QFETCH(QString, program);
    QFETCH(HelpPlace, place);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QVERIFY2(!pageButtonLabels(QStringLiteral("fr")).isEmpty(), PAGE_SCRIPT);

    const QString text = helpText(program, place);
    for (const QString& words : present)
        QVERIFY2(text.contains(words.toHtmlEscaped()), qPrintable(words));
    for (const QString& words : absent)
        QVERIFY2(!text.contains(words.toHtmlEscaped()), qPrintable(words));
    // Its own gestures, and none of another program's.
    for (const QString& other : kPrograms) {
        for (const platform::GestureUse& use : usageOf(other).gestures) {
            QCOMPARE(text.contains(use.meaning.toHtmlEscaped()), other == program);
        }
    }
}

void TestHelp::commandLineHelpTellsTheEditBoxOnlyWhereThereIsOne_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("editBox");
    QTest::newRow("orbites") << ORBITES_EXECUTABLE << false;
    QTest::newRow("cyclotron") << CYCLOTRON_EXECUTABLE << true;
}

void TestHelp::commandLineHelpTellsTheEditBoxOnlyWhereThereIsOne()
{
    // The real executable prints it, before any window: its driver's facts reach
    // --help through the program's start-up.
    QFETCH(QString, executable);
    QFETCH(bool, editBox);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(executable, {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    // The same plain text as ever, the options then the keys.
    const QString program = QFileInfo(executable).baseName();
    QVERIFY2(printed.startsWith(
                 QStringLiteral("Utilisation : %1 [options]\n\nOptions\n").arg(program)),
             qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("  Page suivante  une étape")));
    QCOMPARE(printed.contains(QStringLiteral("Dans la zone de saisie")), editBox);
    QCOMPARE(printed.contains(QStringLiteral("compteur d'étapes")), editBox);
}

void TestHelp::bothLanguagesComplete_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<HelpPlace>("place");
    for (const QString& program : kPrograms) {
        QTest::addRow("%s", qPrintable(program)) << program << HelpPlace::Desktop;
        QTest::addRow("%s in a page", qPrintable(program)) << program << HelpPlace::Page;
    }
    QTest::newRow("lanceval") << "lanceval" << HelpPlace::Desktop;
}

void TestHelp::bothLanguagesComplete()
{
    QFETCH(QString, program);
    QFETCH(HelpPlace, place);
    const auto sections = [&] {
        return platform::helpSections(program, kindOf(program), usageOf(program), place);
    };
    const QList<platform::HelpSection> french = sections();
    const auto restore = backToFrench();
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    const QList<platform::HelpSection> english = sections();

    // Line for line the same help, every sentence of it translated.
    QCOMPARE(english.size(), french.size());
    static const QRegularExpression frenchLetters(QStringLiteral("[àâçéèêëîïôûùüÿœæÉÈÊÀÇ«»]"));
    for (qsizetype s = 0; s < french.size(); ++s) {
        QVERIFY2(english[s].title != french[s].title, qPrintable(french[s].title));
        QCOMPARE(english[s].note.isEmpty(), french[s].note.isEmpty());
        if (!french[s].note.isEmpty())
            QVERIFY2(english[s].note != french[s].note, qPrintable(french[s].note));
        QCOMPARE(english[s].lines.size(), french[s].lines.size());
        for (qsizetype k = 0; k < french[s].lines.size(); ++k) {
            const platform::HelpLine& line = english[s].lines[k];
            QVERIFY2(line.meaning != french[s].lines[k].meaning,
                     qPrintable(french[s].lines[k].meaning));
            QVERIFY2(!(line.what + line.meaning).contains(frenchLetters),
                     qPrintable(line.what + QLatin1Char(' ') + line.meaning));
        }
    }
    // The page's buttons by the labels the English page shows.
    if (place == HelpPlace::Page) {
        const QString text = platform::helpRichText(QString(), english);
        const QStringList labels = pageButtonLabels(QStringLiteral("en"));
        QCOMPARE(labels.size(), 7);
        for (const QString& label : labels)
            QVERIFY2(text.contains(QStringLiteral("<b>%1</b>").arg(label)), qPrintable(label));
    }
}

void TestHelp::insideTheWindowFitsAndScales_data()
{
    QTest::addColumn<QString>("program");
    // The longest help, and the widest form (the largest scale on a projector).
    QTest::newRow("cyclotron") << "cyclotron";
    QTest::newRow("spectrographe") << "spectrographe";
}

void TestHelp::insideTheWindowFitsAndScales()
{
    QFETCH(QString, program);
    Lesson lesson(program);
    QVERIFY(open(lesson, true));
    QWidget* stage = lesson.window();
    QCOMPARE(stage->size(), stage->screen()->geometry().size());
    QVERIFY(openHelp(lesson));
    QWidget* help = lesson.classroom.helpWindow();

    // Drawn inside the window, whole, its close button too.
    QVERIFY(!help->isWindow());
    QCOMPARE(help->parentWidget(), stage);
    QVERIFY2(stage->rect().contains(help->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->x())
                            .arg(help->y())
                            .arg(help->width())
                            .arg(help->height())));
    QPushButton* close = closeButton(lesson);
    QVERIFY(close->isVisible());
    QVERIFY(stage->rect().contains(QRect(close->mapTo(stage, QPoint(0, 0)), close->size())));

    // Its text at the scale the form is drawn at, never below the desktop's own.
    auto* scroll = help->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    auto* text = qobject_cast<QLabel*>(scroll->widget());
    QVERIFY(text != nullptr);
    const int base = QFontInfo(QApplication::font()).pixelSize();
    const qreal scale = std::max(1.0, lesson.classroom.scale());
    const int shown = QFontInfo(text->font()).pixelSize();
    QVERIFY2(std::abs(shown - base * scale) <= 1,
             qPrintable(QStringLiteral("%1 px for %2 px at %3").arg(shown).arg(base).arg(scale)));
    if (stage->width() >= 1920) {
        // From the back of a room: about 40 pixels on a projector.
        QVERIFY2(QFontMetrics(text->font()).height() >= 36, qPrintable(QString::number(shown)));
    }
    // What does not fit scrolls inside it, to its last line.
    QScrollBar* bar = scroll->verticalScrollBar();
    QVERIFY(text->height() <= scroll->viewport()->height() || bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QRect lastLine(text->mapTo(scroll->viewport(), QPoint(0, text->height() - 1)),
                         QSize(1, 1));
    QVERIFY(scroll->viewport()->rect().contains(lastLine));
}

// The ways a user closes the help.
enum class Way {
    CloseButton,
    CloseButtonByTouch,
    ClickOutside,
    TapOutside,
    DoubleClickOutside,
    F1Again,
    HelpButtonAgain,
    Escape
};
Q_DECLARE_METATYPE(Way)

void TestHelp::closing_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("its close button") << Way::CloseButton;
    QTest::newRow("its close button, tapped") << Way::CloseButtonByTouch;
    QTest::newRow("a click outside it") << Way::ClickOutside;
    QTest::newRow("a tap outside it") << Way::TapOutside;
    QTest::newRow("a double click outside it") << Way::DoubleClickOutside;
    QTest::newRow("F1 again") << Way::F1Again;
    QTest::newRow("the page's Help button again") << Way::HelpButtonAgain;
    QTest::newRow("Escape") << Way::Escape;
}

void TestHelp::closing()
{
    // Drawn inside a full-screen window, as in a page. The spectrograph starts at a
    // click anywhere on its window's surface.
    QFETCH(Way, way);
    Lesson lesson(QStringLiteral("spectrographe"));
    QVERIFY(open(lesson, true));
    QWidget* stage = lesson.window();
    QWindow* window = testkit::windowOf(stage);
    QVERIFY(openHelp(lesson));
    QWidget* help = lesson.classroom.helpWindow();
    QVERIFY(!help->isWindow());

    // A point of the window, outside the help, where a click starts the run: the
    // start spot, or beside the help on the same row where the help covers it.
    QPoint start = startOnStage(lesson);
    if (help->geometry().contains(start))
        start.setX(help->geometry().right() + 3);
    QVERIFY2(lesson.classroom.formArea().contains(stage->mapToGlobal(start)),
             "no part of the window outside the help");
    const QPoint button = closeButton(lesson)->mapTo(stage, closeButton(lesson)->rect().center());
    // One touch screen for every row: Qt keeps a device registered for the life of
    // the process, so it is made once, not once a row.
    static QPointingDevice* const finger = QTest::createTouchDevice();
    const int hidden = lesson.demo->form().hideCount();
    const QString before = lesson.demo->state();

    switch (way) {
    case Way::CloseButton:
        QTest::mouseClick(window, Qt::LeftButton, {}, button);
        break;
    case Way::CloseButtonByTouch:
        tap(window, finger, button);
        break;
    case Way::ClickOutside:
        QTest::mouseClick(window, Qt::LeftButton, {}, start);
        break;
    case Way::TapOutside:
        tap(window, finger, start);
        break;
    case Way::DoubleClickOutside:
        QTest::mouseDClick(window, Qt::LeftButton, {}, start);
        break;
    case Way::F1Again:
        lesson.key(Qt::Key_F1);
        break;
    case Way::HelpButtonAgain:
        lesson.classroom.showHelp();
        break;
    case Way::Escape:
        lesson.key(Qt::Key_Escape);
        break;
    }
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(lesson.classroom.isFullScreen());
    // What closed the help did nothing else: the run has not started, nor the window
    // been cleared.
    QVERIFY(!lesson.demo->timer().enabled());
    QCOMPARE(lesson.demo->state(), before);
    QCOMPARE(lesson.demo->form().hideCount(), hidden);
    QTRY_COMPARE(QApplication::activeWindow(), stage);

    // The program has its window back: the first click starts the run.
    QTest::mouseClick(window, Qt::LeftButton, {}, start);
    QTRY_VERIFY(lesson.demo->timer().enabled());
}

void TestHelp::windowOfItsOwn()
{
    // On a desktop window shown as it is, a window of its own over the program's,
    // which leaves the program usable beside it.
    Lesson lesson(QStringLiteral("orbites"));
    QVERIFY(open(lesson, false));
    QVERIFY(openHelp(lesson));
    QWidget* help = lesson.classroom.helpWindow();
    QVERIFY(help->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(help));

    // A click on the program's window reaches the program; the help stays.
    testkit::click(lesson.demo->startSpot());
    QTRY_VERIFY(lesson.demo->timer().enabled());
    QVERIFY(help->isVisible());

    // Its own button closes it.
    QPushButton* close = closeButton(lesson);
    QTest::mouseClick(testkit::windowOf(help), Qt::LeftButton, {},
                      close->mapTo(help, close->rect().center()));
    QTRY_VERIFY(!help->isVisible());

    // F1 opens it, and F1 in it closes it again.
    QVERIFY(openHelp(lesson));
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(testkit::windowOf(help), Qt::Key_F1);
    QTRY_VERIFY(!help->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &lesson.demo->form());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
