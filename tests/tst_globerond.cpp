// The satellite window, created for real on the offscreen platform and driven by
// mouse and keyboard events sent through its window. The clock is stepped with
// Timer::tick(); what is drawn is read from the paint box's canvas record, its
// trace and the composed screen image of the button.

#include "testkit.h"

#include "Driver.h"
#include "World_f.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/bitmap.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/label.h>
#include <platform/widgets/paintbox.h>
#include <platform/widgets/picturebutton.h>

#include <QFontInfo>
#include <QTest>
#include <cmath>

using globerond::TWorldForm;
using platform::Bitmap;

namespace {

const QString kTitle =
    QStringLiteral("Satellite terrestre") + QString(34, QLatin1Char(' ')) + QStringLiteral("Orvik");
const QString kStartCaption = QStringLiteral("  Cliquez !");
const QString kRunningCaption = QString(10, QLatin1Char(' '));
const QString kStoppedCaption = QStringLiteral("&Démarrer!");
const QString kLayoutGlyph = QStringLiteral(":/layout/WorldButton.glyph.bmp");

// Points of the button's face, in the button's coordinates. The paint box covers
// x 16..236, y 32..255 of the button; the rest of the face is free.
const QPoint kFaceLeft(8, 120);
const QPoint kFaceTop(120, 16);
const QPoint kFaceRight(248, 120);
// A point inside the paint box, in the paint box's coordinates, away from any dot.
const QPoint kInBox(60, 40);

Bitmap earth(int k)
{
    Bitmap picture;
    picture.loadFromResourceName(QStringLiteral("W%1").arg(k));
    return picture;
}

Bitmap layoutGlyph()
{
    return Bitmap(QImage(kLayoutGlyph), kLayoutGlyph);
}

// The one-pixel box of the dot at angle theta on the circle of radius 100 around
// (120.5, 107.5) of the paint box, each corner rounded on its own.
QString dotBox(double theta)
{
    const double cx = 100 * std::cos(theta);
    const double sy = 100 * std::sin(theta);
    return QStringLiteral("Ellipse(%1,%2,%3,%4)")
        .arg(std::lround(120 + cx))
        .arg(std::lround(107 + sy))
        .arg(std::lround(121 + cx))
        .arg(std::lround(108 + sy));
}

// The calls of one tick showing picture W<frame>, with the dot pair at theta
// unless the day is complete.
QStringList tickCalls(int frame, double theta, bool dots)
{
    QStringList calls{QStringLiteral("Draw(107,76,W%1)").arg(frame)};
    if (dots)
        calls << dotBox(theta) << dotBox(theta + 0.2);
    return calls;
}

QString minutesCaption(int frame)
{
    return QStringLiteral(" t= %1min").arg(90 * frame);
}

// Shows the window as the program does and takes the clock away from the event loop.
bool open(TWorldForm& form)
{
    return testkit::open<globerond::Driver>(form);
}

// The user's start click, where the program's driver says it goes.
void clickStart(TWorldForm& form)
{
    testkit::click(globerond::Driver(form).startSpot());
}

void clickBox(TWorldForm& form)
{
    testkit::click(form.PaintBox1, kInBox);
}

// Ticks until the timer goes off; the number of ticks, or -1 if it never stops.
int tickToEnd(TWorldForm& form)
{
    for (int n = 1; n <= 40; ++n) {
        form.Timer1->tick();
        if (!form.Timer1->enabled())
            return n;
    }
    return -1;
}

int redOnButton(TWorldForm& form)
{
    const QImage shown = testkit::screen(form.WorldButton);
    return testkit::countColour(shown, shown.rect(), platform::clRed);
}

} // namespace

class TestGloberond : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpState();
    void startFromStartUp_data();
    void startFromStartUp();
    void runsOneDay_data();
    void runsOneDay();
    void clickDuringRunStops_data();
    void clickDuringRunStops();
    void startAfterCompletedRun_data();
    void startAfterCompletedRun();
    void keyboard_data();
    void keyboard();
    void doubleClicks_data();
    void doubleClicks();
    void rightPress_data();
    void rightPress();
    void clicksElsewhereChangeNothing_data();
    void clicksElsewhereChangeNothing();
    void pictureAndDotsOnScreen();
    void clockRunsTheAnimation();
};

void TestGloberond::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
    for (int k = 1; k <= 16; ++k)
        QVERIFY2(!earth(k).isEmpty(), qPrintable(QStringLiteral("W%1 missing").arg(k)));
    QVERIFY(!layoutGlyph().isEmpty());
}

void TestGloberond::startUpState()
{
    TWorldForm form;
    QVERIFY(testkit::showAndActivate(form));

    QCOMPARE(form.windowTitle(), kTitle);
    QCOMPARE(form.size(), QSize(331, 300));
    QCOMPARE(form.minimumSize(), QSize(331, 300));
    QCOMPARE(form.maximumSize(), QSize(331, 300));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QCOMPARE(form.WorldButton->geometry(), QRect(13, 20, 259, 248));
    QCOMPARE(form.WorldButton->caption(), kStartCaption);
    QTRY_COMPARE(QApplication::focusWidget(), form.WorldButton);
    QCOMPARE(form.PaintBox1->parentWidget(), form.WorldButton);
    QCOMPARE(form.PaintBox1->geometry(), QRect(16, 32, 221, 224));
    QCOMPARE(form.Label1->caption(), QStringLiteral("t =   0 min "));
    QCOMPARE(form.Label2->caption(),
             QStringLiteral(" Cliquez à l'intérieur du cadre pour démarrer    "));
    // The layout's faces are stood in for by a free face of the same widths.
    const QFontInfo windowFace(form.Label2->font());
    QCOMPARE(windowFace.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(windowFace.pixelSize(), 11);
    const QFontInfo timeFace(form.Label1->font());
    QCOMPARE(timeFace.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(timeFace.pixelSize(), 13);
    QVERIFY(timeFace.bold() && timeFace.italic());
    QCOMPARE(form.Label4->pos(), QPoint(284, 113));
    QCOMPARE(form.Label4->width(), 3);
    QCOMPARE(form.Label4->height(), 13);
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.Timer1->interval(), 300);
    QVERIFY(form.PaintBox1->trace().isEmpty());

    // The layout's glyph, its bottom-left colour see-through, at (123,107).
    QCOMPARE(form.WorldButton->glyphPos(), QPoint(123, 107));
    QCOMPARE(testkit::compareWithBitmap(testkit::screen(form.WorldButton), {123, 107},
                                        layoutGlyph(), true),
             QString());
}

void TestGloberond::startFromStartUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("faceRepaints");
    QTest::addColumn<QString>("glyph");

    // On the free face the button goes down and up and its mouse-down handler shows
    // the current picture, W1; in the paint box only the caption changes.
    QTest::newRow("face left of the box") << "face" << kFaceLeft << 4 << "W1";
    QTest::newRow("face above the box") << "face" << kFaceTop << 4 << "W1";
    QTest::newRow("face right of the box") << "face" << kFaceRight << 4 << "W1";
    QTest::newRow("inside the paint box") << "box" << kInBox << 1 << kLayoutGlyph;
}

void TestGloberond::startFromStartUp()
{
    QFETCH(QString, how);
    QFETCH(QPoint, at);
    QFETCH(int, faceRepaints);
    QFETCH(QString, glyph);

    TWorldForm form;
    QVERIFY(open(form));
    const int before = form.WorldButton->faceRepaints();
    if (how == "face")
        testkit::click(form.WorldButton, at);
    else
        testkit::click(form.PaintBox1, at);

    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.WorldButton->caption(), kRunningCaption);
    QCOMPARE(form.WorldButton->faceRepaints() - before, faceRepaints);
    QCOMPARE(form.WorldButton->glyph().name(), glyph);
    QVERIFY(!form.WorldButton->isDown());
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), QStringList());
    QCOMPARE(form.Label1->caption(), QStringLiteral("t =   0 min "));

    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 180min"));
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(),
             (QStringList{"Draw(107,76,W2)", "Ellipse(220,107,221,108)",
                          "Ellipse(218,127,219,128)"}));
}

void TestGloberond::runsOneDay_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("firstFrame");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QStringList>("lastPair");

    QTest::newRow("first run: W2 to W16, 15 ticks, 14 dot pairs")
        << "nothing" << 2 << 15 << QStringList{"Ellipse(211,65,212,66)", "Ellipse(217,84,218,85)"};
    QTest::newRow("run after a stopped one: the same")
        << "stopped run" << 2 << 15
        << QStringList{"Ellipse(211,65,212,66)", "Ellipse(217,84,218,85)"};
    // From W16 the pictures wrap round to W1: one more tick, one more pair, and
    // that pair, at 6.3 rad, lands just below the first one.
    QTest::newRow("run after a completed one: W1 to W16, 16 ticks, 15 dot pairs")
        << "completed run" << 1 << 16
        << QStringList{"Ellipse(220,109,221,110)", "Ellipse(218,129,219,130)"};
}

void TestGloberond::runsOneDay()
{
    QFETCH(QString, before);
    QFETCH(int, firstFrame);
    QFETCH(int, tickCount);
    QFETCH(QStringList, lastPair);

    TWorldForm form;
    QVERIFY(open(form));
    platform::Canvas* canvas = form.PaintBox1->canvas();
    if (before == "stopped run") {
        clickStart(form);
        QCOMPARE(testkit::ticks(form.Timer1, 5), 5);
        clickStart(form);
        QVERIFY(!form.Timer1->enabled());
    } else if (before == "completed run") {
        clickStart(form);
        QCOMPARE(tickToEnd(form), 15);
    }
    canvas->takeRecord();

    clickStart(form);
    QVERIFY(form.Timer1->enabled());
    QStringList pairs;
    for (int n = 1; n <= tickCount; ++n) {
        const int frame = firstFrame + n - 1;
        const bool last = n == tickCount;
        QVERIFY2(form.Timer1->tick(), qPrintable(QStringLiteral("tick %1").arg(n)));
        QCOMPARE(form.Label1->caption(), minutesCaption(frame));
        const QStringList calls = canvas->takeRecord();
        QCOMPARE(calls, tickCalls(frame, 0.45 * (n - 1), !last));
        QCOMPARE(form.Timer1->enabled(), !last);
        if (!last)
            pairs = calls.mid(1);
    }
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 1440min"));
    QCOMPARE(pairs, lastPair);
    // The day is over: the caption stays blank and the timer gives no more ticks.
    QCOMPARE(form.WorldButton->caption(), kRunningCaption);
    QVERIFY(!form.Timer1->tick());
    QCOMPARE(canvas->takeRecord(), QStringList());
    // The last picture stays on the face; the dots of the whole run too.
    QCOMPARE(testkit::compareWithBitmap(form.PaintBox1->trace(), {107, 76}, earth(16)), QString());
    QVERIFY(testkit::isRed(form.PaintBox1->trace().pixel(57, 185)));
}

void TestGloberond::clickDuringRunStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("faceRepaints");

    // On the face: the mouse-down handler shows W4, the face goes down and up, then
    // the click changes caption and glyph. In the box: caption and glyph only.
    QTest::newRow("click on the free face") << "face" << 5;
    QTest::newRow("click inside the paint box") << "box" << 2;
}

void TestGloberond::clickDuringRunStops()
{
    QFETCH(QString, how);
    QFETCH(int, faceRepaints);

    TWorldForm form;
    QVERIFY(open(form));
    clickStart(form);
    QCOMPARE(testkit::ticks(form.Timer1, 3), 3);
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 360min"));
    QVERIFY(redOnButton(form) > 0);
    form.PaintBox1->canvas()->takeRecord();

    const int before = form.WorldButton->faceRepaints();
    if (how == "face")
        clickStart(form);
    else
        clickBox(form);

    QVERIFY(!form.Timer1->enabled());
    QVERIFY(!form.Timer1->tick());
    QCOMPARE(form.WorldButton->caption(), kStoppedCaption);
    QCOMPARE(form.Label1->caption(), QStringLiteral("t=   0min"));
    QCOMPARE(form.WorldButton->faceRepaints() - before, faceRepaints);
    QCOMPARE(form.WorldButton->glyph().name(), QStringLiteral("W1"));
    QCOMPARE(form.WorldButton->glyph().image(), earth(1).image());
    // The face was repainted: the dots and the Earth picture are gone, the glyph shows.
    QVERIFY(form.PaintBox1->trace().isEmpty());
    QCOMPARE(redOnButton(form), 0);
    QCOMPARE(testkit::compareWithBitmap(testkit::screen(form.WorldButton), {123, 107}, earth(1),
                                        true),
             QString());
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), QStringList());

    // Started again: from W2 at 180 minutes, the satellite back at 3 o'clock.
    clickStart(form);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.WorldButton->caption(), kRunningCaption);
    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 180min"));
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), tickCalls(2, 0, true));
}

void TestGloberond::startAfterCompletedRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("traceKept");
    QTest::addColumn<int>("faceRepaints");
    QTest::addColumn<QString>("glyph");

    // The caption is already blank, so only pressing the face repaints it.
    QTest::newRow("inside the paint box: old trace stays")
        << "box" << kInBox << true << 0 << kLayoutGlyph;
    QTest::newRow("free face left of the box: trace gone")
        << "face" << kFaceLeft << false << 3 << "W16";
    QTest::newRow("free face above the box: trace gone")
        << "face" << kFaceTop << false << 3 << "W16";
    QTest::newRow("free face right of the box: trace gone")
        << "face" << kFaceRight << false << 3 << "W16";
}

void TestGloberond::startAfterCompletedRun()
{
    QFETCH(QString, how);
    QFETCH(QPoint, at);
    QFETCH(bool, traceKept);
    QFETCH(int, faceRepaints);
    QFETCH(QString, glyph);

    TWorldForm form;
    QVERIFY(open(form));
    clickBox(form);
    QCOMPARE(tickToEnd(form), 15);
    form.PaintBox1->canvas()->takeRecord();
    // A dot of the finished run, at 2.25 rad, box (57,185): (73,217) on the button.
    QVERIFY(testkit::isRed(form.PaintBox1->trace().pixel(57, 185)));
    QVERIFY(testkit::isRed(testkit::screenPixel(form.WorldButton, {16 + 57, 32 + 185})));

    const int before = form.WorldButton->faceRepaints();
    if (how == "face")
        testkit::click(form.WorldButton, at);
    else
        testkit::click(form.PaintBox1, at);

    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.WorldButton->caption(), kRunningCaption);
    QCOMPARE(form.WorldButton->faceRepaints() - before, faceRepaints);
    QCOMPARE(form.WorldButton->glyph().name(), glyph);
    QCOMPARE(form.PaintBox1->trace().isEmpty(), !traceKept);

    // The new run draws W1 and its first pair at 3 o'clock over whatever is left.
    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 90min"));
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), tickCalls(1, 0, true));
    QCOMPARE(testkit::isRed(form.PaintBox1->trace().pixel(57, 185)), traceKept);
    QCOMPARE(testkit::isRed(testkit::screenPixel(form.WorldButton, {16 + 57, 32 + 185})),
             traceKept);
    QVERIFY(testkit::isRed(form.PaintBox1->trace().pixel(220, 107)));
}

void TestGloberond::keyboard_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("effect");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers alt(Qt::AltModifier);
    QTest::newRow("Enter at start-up starts") << "start-up" << Qt::Key_Return << none << "starts";
    QTest::newRow("Space at start-up starts") << "start-up" << Qt::Key_Space << none << "starts";
    QTest::newRow("Enter while running stops") << "running" << Qt::Key_Return << none << "stops";
    QTest::newRow("Space while running stops") << "running" << Qt::Key_Space << none << "stops";
    QTest::newRow("D on \"&Démarrer!\" starts") << "stopped" << Qt::Key_D << none << "starts";
    QTest::newRow("Alt+D on \"&Démarrer!\" starts") << "stopped" << Qt::Key_D << alt << "starts";
    QTest::newRow("Enter when stopped starts") << "stopped" << Qt::Key_Return << none << "starts";
    QTest::newRow("D on \"  Cliquez !\" does nothing")
        << "start-up" << Qt::Key_D << none << "nothing";
    QTest::newRow("D on the blank caption does nothing")
        << "running" << Qt::Key_D << none << "nothing";
    QTest::newRow("another letter does nothing") << "stopped" << Qt::Key_E << none << "nothing";
}

void TestGloberond::keyboard()
{
    QFETCH(QString, state);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, effect);

    TWorldForm form;
    QVERIFY(open(form));
    QTRY_VERIFY(form.WorldButton->hasFocus());
    if (state != "start-up") {
        testkit::key(form.WorldButton, Qt::Key_Return);
        QVERIFY(form.Timer1->enabled());
        QCOMPARE(testkit::ticks(form.Timer1, 2), 2);
    }
    if (state == "stopped") {
        testkit::key(form.WorldButton, Qt::Key_Return);
        QVERIFY(!form.Timer1->enabled());
    }
    const bool wasRunning = form.Timer1->enabled();
    const QString caption = form.WorldButton->caption();
    const QString minutes = form.Label1->caption();
    form.PaintBox1->canvas()->takeRecord();

    testkit::key(form.WorldButton, key, modifiers);

    QVERIFY(!form.WorldButton->isDown());
    if (effect == "starts") {
        QVERIFY(form.Timer1->enabled());
        QCOMPARE(form.WorldButton->caption(), kRunningCaption);
        QVERIFY(form.Timer1->tick());
        QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 180min"));
        QCOMPARE(form.PaintBox1->canvas()->takeRecord(), tickCalls(2, 0, true));
    } else if (effect == "stops") {
        QVERIFY(!form.Timer1->enabled());
        QCOMPARE(form.WorldButton->caption(), kStoppedCaption);
        QCOMPARE(form.Label1->caption(), QStringLiteral("t=   0min"));
        QCOMPARE(form.WorldButton->glyph().name(), QStringLiteral("W1"));
    } else {
        QCOMPARE(form.Timer1->enabled(), wasRunning);
        QCOMPARE(form.WorldButton->caption(), caption);
        QCOMPARE(form.Label1->caption(), minutes);
        QCOMPARE(form.PaintBox1->canvas()->takeRecord(), QStringList());
    }
}

void TestGloberond::doubleClicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("caption");

    // The button takes the second press as another press: two clicks, start and
    // stop. The paint box takes it as a double click, which is not a click.
    QTest::newRow("on the free face: starts and stops") << "face" << false << kStoppedCaption;
    QTest::newRow("inside the paint box: starts only") << "box" << true << kRunningCaption;
}

void TestGloberond::doubleClicks()
{
    QFETCH(QString, where);
    QFETCH(bool, running);
    QFETCH(QString, caption);

    TWorldForm form;
    QVERIFY(open(form));
    if (where == "face")
        testkit::doubleClick(form.WorldButton, kFaceLeft);
    else
        testkit::doubleClick(form.PaintBox1, kInBox);
    QCOMPARE(form.Timer1->enabled(), running);
    QCOMPARE(form.WorldButton->caption(), caption);
    QVERIFY(!form.WorldButton->isDown());
}

void TestGloberond::rightPress_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("glyph");

    QTest::newRow("on the free face: the last picture shown becomes the glyph") << "face"
                                                                                << "W4";
    QTest::newRow("inside the paint box: nothing") << "box" << kLayoutGlyph;
}

void TestGloberond::rightPress()
{
    QFETCH(QString, where);
    QFETCH(QString, glyph);

    TWorldForm form;
    QVERIFY(open(form));
    clickBox(form);
    QCOMPARE(testkit::ticks(form.Timer1, 3), 3);
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 360min"));
    form.PaintBox1->canvas()->takeRecord();

    if (where == "face") {
        testkit::press(form.WorldButton, kFaceRight, Qt::RightButton);
        QVERIFY(!form.WorldButton->isDown());
        testkit::release(form.WorldButton, kFaceRight, Qt::RightButton);
    } else {
        testkit::click(form.PaintBox1, kInBox, Qt::RightButton);
    }

    QCOMPARE(form.WorldButton->glyph().name(), glyph);
    if (glyph == "W4") {
        QCOMPARE(form.WorldButton->glyph().image(), earth(4).image());
        QCOMPARE(testkit::compareWithBitmap(testkit::screen(form.WorldButton), {123, 107}, earth(4),
                                            true),
                 QString());
    }
    // The run goes on where it was.
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.WorldButton->caption(), kRunningCaption);
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 360min"));
    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 450min"));
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), tickCalls(5, 3 * 0.45, true));
}

void TestGloberond::clicksElsewhereChangeNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("gesture");

    QTest::newRow("window background, at start-up") << "background" << false << "click";
    QTest::newRow("window background, running") << "background" << true << "click";
    QTest::newRow("window background, double click") << "background" << true << "double";
    QTest::newRow("Label4, at start-up") << "Label4" << false << "click";
    QTest::newRow("Label4, running") << "Label4" << true << "click";
    QTest::newRow("Label2, running") << "Label2" << true << "click";
    QTest::newRow("window background, right button") << "background" << true << "right";
}

void TestGloberond::clicksElsewhereChangeNothing()
{
    QFETCH(QString, target);
    QFETCH(bool, running);
    QFETCH(QString, gesture);

    TWorldForm form;
    QVERIFY(open(form));
    if (running) {
        clickBox(form);
        QCOMPARE(testkit::ticks(form.Timer1, 2), 2);
    }
    form.PaintBox1->canvas()->takeRecord();
    const QString caption = form.WorldButton->caption();
    const QString minutes = form.Label1->caption();
    const QString glyph = form.WorldButton->glyph().name();
    const int repaints = form.WorldButton->faceRepaints();
    const bool traceEmpty = form.PaintBox1->trace().isEmpty();

    QWidget* widget = &form;
    QPoint at(300, 40);
    if (target == "Label4") {
        widget = form.Label4;
        at = QPoint(1, 6);
    } else if (target == "Label2") {
        widget = form.Label2;
        at = form.Label2->rect().center();
    }
    QVERIFY(widget->rect().contains(at));
    QCOMPARE(form.childAt(testkit::inWindow(widget, at)), widget == &form ? nullptr : widget);
    if (gesture == "double")
        testkit::doubleClick(widget, at);
    else
        testkit::click(widget, at, gesture == "right" ? Qt::RightButton : Qt::LeftButton);

    QCOMPARE(form.Timer1->enabled(), running);
    QCOMPARE(form.WorldButton->caption(), caption);
    QCOMPARE(form.Label1->caption(), minutes);
    QCOMPARE(form.WorldButton->glyph().name(), glyph);
    QCOMPARE(form.WorldButton->faceRepaints(), repaints);
    QCOMPARE(form.PaintBox1->trace().isEmpty(), traceEmpty);
    QCOMPARE(form.PaintBox1->canvas()->takeRecord(), QStringList());
}

void TestGloberond::pictureAndDotsOnScreen()
{
    TWorldForm form;
    QVERIFY(open(form));
    clickBox(form);
    QVERIFY(form.Timer1->tick());
    const QImage shown = testkit::screen(form.WorldButton);
    platform::TraceLayer& trace = form.PaintBox1->trace();

    // W2 at (107,76) of the paint box is (123,108) of the button, one row below the
    // glyph's place (123,107), which it covers.
    QCOMPARE(testkit::compareWithBitmap(trace, {107, 76}, earth(2)), QString());
    QCOMPARE(testkit::compareWithBitmap(shown, {123, 108}, earth(2)), QString());
    QCOMPARE(form.WorldButton->glyphPos(), QPoint(123, 107));

    // The dots are stamped with a pen 4 wide: 4 x 4 pixels from two left of and two
    // above the box's corner. The first, box (220,107,221,108), sits on the paint
    // box's right edge: its columns 218 to 220 show, column 221 is cut off and the
    // face beside the box stays clear. The second, box (218,127,219,128), is whole.
    auto redBounds = [&](const QRect& around) {
        QRect bounds;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (testkit::isRed(trace.pixel(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    QCOMPARE(redBounds(QRect(210, 98, 11, 18)), QRect(QPoint(218, 105), QPoint(220, 108)));
    QCOMPARE(redBounds(QRect(208, 118, 16, 18)), QRect(QPoint(216, 125), QPoint(219, 128)));
    QVERIFY(testkit::isTransparent(trace.pixel(221, 107)));
    QVERIFY(testkit::isRed(shown.pixelColor(16 + 220, 32 + 107)));
    QCOMPARE(testkit::countColour(shown, QRect(16 + 221, 32 + 100, 8, 16), platform::clRed), 0);
    // On screen exactly what the trace holds: two dots and nothing else red.
    QCOMPARE(testkit::countColour(shown, shown.rect(), platform::clRed),
             testkit::countColour(trace, form.PaintBox1->rect(), platform::clRed));
    QCOMPARE(testkit::countColour(shown, QRect(16 + 216, 32 + 125, 4, 4), platform::clRed),
             testkit::countColour(trace, QRect(216, 125, 4, 4), platform::clRed));
}

void TestGloberond::clockRunsTheAnimation()
{
    // The real clock, 300 ms a picture, from the event loop.
    TWorldForm form;
    QVERIFY(testkit::showAndActivate(form));
    clickStart(form);
    QVERIFY(form.Timer1->enabled());
    QTRY_COMPARE_WITH_TIMEOUT(form.Label1->caption(), QStringLiteral(" t= 180min"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.Label1->caption() != QStringLiteral(" t= 180min"), 5000);
    QCOMPARE(form.Label1->caption(), QStringLiteral(" t= 270min"));
    clickStart(form);
    QVERIFY(!form.Timer1->enabled());
}

QTEST_MAIN(TestGloberond)
#include "tst_globerond.moc"
