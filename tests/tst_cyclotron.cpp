// The cyclotron window, created for real on the offscreen platform and driven by
// mouse and keyboard events sent through its window. The clock is stepped with
// Timer::tick(); what is drawn is read from the window canvas's record, its trace
// and the composed screen image of the window.

#include "testkit.h"

#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/edit.h>
#include <platform/widgets/label.h>
#include <platform/widgets/shape.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <cmath>

using cyclotron::TForm1;

namespace {

const QString kTitle =
    QStringLiteral(" Le cyclotron") + QString(53, QLatin1Char(' ')) + QStringLiteral("Orvik");
const QString kPotentials = QStringLiteral("    Potentiels :  ");
const QString kPlusMinus = QStringLiteral("+ Potentiels -  ");
const QString kMinusPlus = QStringLiteral("- Potentiels +  ");

// What every tick draws first: the field symbol, a circle with "x" in it and "B" below.
const QStringList kSymbol{"Ellipse(300,100,320,120)", "TextOut(306,99,x)", "TextOut(308,125,B)"};

// Points of the window's own surface, outside every control.
const QPoint kBareLeft(8, 200);
const QPoint kBareTop(300, 15);
const QPoint kBareRight(390, 200);

constexpr int kPathSteps = 50;

// The real window with a hide counter on it, shown and active, its clock taken
// away from the event loop and its canvas recording.
struct Cyclotron {
    TForm1 form;
    testkit::HideCounter counter;

    Cyclotron() { form.installEventFilter(&counter); }

    bool open() { return testkit::open<cyclotron::Driver>(form); }
    void takeClock()
    {
        cyclotron::Driver driver(form);
        testkit::takeClock(driver);
    }

    void clickStart() { testkit::click(cyclotron::Driver(form).startSpot()); }
    void clickPause() { testkit::click(form.Label5, {10, 6}); }

    // One tick: checks the counter and the field symbol it shows and returns the
    // figure of the path it drew, if any.
    QStringList tick()
    {
        if (!form.Timer1->tick())
            return {QStringLiteral("no tick")};
        QStringList calls = form.canvas()->takeRecord();
        if (calls.mid(0, 3) != kSymbol)
            return QStringList{QStringLiteral("no field symbol:")} + calls;
        return calls.mid(3);
    }

    // Ticks `count` times; the figures drawn, one entry per tick.
    QList<QStringList> run(int count)
    {
        QList<QStringList> figures;
        for (int k = 0; k < count; ++k)
            figures << tick();
        return figures;
    }

    platform::TraceLayer& trace() { return form.trace(); }
    QImage screen() { return testkit::screen(&form); }
};

QStringList segment(int x0, int y, int x1)
{
    return {QStringLiteral("MoveTo(%1,%2)").arg(x0).arg(y),
            QStringLiteral("LineTo(%1,%2)").arg(x1).arg(y)};
}

QStringList dot(int x, int y)
{
    return {QStringLiteral("Ellipse(%1,%2,%3,%4)").arg(x).arg(y).arg(x + 1).arg(y + 1)};
}

// Splits a run's figures into its stages: runs of segments from one start point,
// and runs of dots, which alternate along the path.
QList<QList<QStringList>> stagesOf(const QList<QStringList>& figures)
{
    QList<QList<QStringList>> stages;
    QString kind;
    for (const QStringList& figure : figures) {
        if (figure.isEmpty())
            break;
        const QString thisKind = figure.size() == 2 ? figure.first() : QStringLiteral("dot");
        if (thisKind != kind)
            stages.append(QList<QStringList>());
        kind = thisKind;
        stages.last().append(figure);
    }
    return stages;
}

// The numbers of a recorded call such as "Ellipse(217,101,218,102)".
QList<int> argumentsOf(const QString& call)
{
    const qsizetype open = call.indexOf(QLatin1Char('('));
    QList<int> numbers;
    for (const QString& n : call.mid(open + 1).chopped(1).split(QLatin1Char(',')))
        numbers << n.toInt();
    return numbers;
}

// The top-left corner of a dot's box, or the end point of a segment.
QPoint figurePoint(const QStringList& figure)
{
    const QList<int> numbers = argumentsOf(figure.last());
    return {numbers.value(0), numbers.value(1)};
}

// Letters typed on the keyboard while the window is active; they go to the focus.
void typeIn(QWidget& form, const char* text)
{
    for (const char* letter = text; *letter; ++letter)
        QTest::keyClick(testkit::windowOf(&form), *letter);
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

QImage traceImage(platform::TraceLayer& layer)
{
    return layer.isEmpty() ? QImage() : layer.image().copy();
}

} // namespace

class TestCyclotron : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void layoutAtStartUp();
    void screenAtStartUp();
    void activationRunsOnce();
    void firstClickActivatesWhenWindowNeverWas_data();
    void firstClickActivatesWhenWindowNeverWas();
    void idleTicksDrawSymbolAndCounter();

    void pathStages_data();
    void pathStages();
    void counterCountsStepsThenStays();
    void potentialsCaption();
    void traceOverShapesUnderEdit();

    void restartFromEveryState_data();
    void restartFromEveryState();
    void restartWhereCompositorPlacesWindow();
    void pauseAndResume_data();
    void pauseAndResume();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void typedTextReplacedByCounter();
    void clockRunsTheAnimation();
};

void TestCyclotron::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestCyclotron::layoutAtStartUp()
{
    TForm1 form;
    QCOMPARE(form.windowTitle(), kTitle);
    QCOMPARE(form.windowTitle().size(), 71);
    QCOMPARE(form.outerPos(), QPoint(6, 28));
    QCOMPARE(form.borderStyle(), platform::Form::bsDialog);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.activated());
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.Timer1->interval(), 100);
    QVERIFY(!form.Edit1->isVisibleTo(&form));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Edit1"));

    QVERIFY(testkit::showAndActivate(form));
    QCOMPARE(form.size(), QSize(392, 347));
    QCOMPARE(form.minimumSize(), QSize(392, 347));
    QCOMPARE(form.maximumSize(), QSize(392, 347));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).toImage().size(), QSize(32, 32));

    // The shapes keep their stored bounds; the window's edge cuts them off below.
    QCOMPARE(form.Shape1->geometry(), QRect(17, 30, 370, 320));
    QCOMPARE(form.Shape1->shape(), platform::Shape::stCircle);
    QCOMPARE(form.Shape1->figureBox().translated(form.Shape1->pos()), QRect(42, 30, 320, 320));
    QCOMPARE(form.Shape2->geometry(), QRect(163, 31, 56, 317));
    QCOMPARE(form.Shape2->shape(), platform::Shape::stRectangle);
    QCOMPARE(form.Edit1->geometry(), QRect(336, 48, 41, 21));

    const struct {
        platform::Label* label;
        QPoint pos;
        QString caption;
        QColor background;
        QColor text;
    } labels[] = {
        {form.Label1, {116, 99}, QStringLiteral(" Cliquez !"), platform::clRed, platform::clBlack},
        {form.Label3, {45, 41}, QStringLiteral("     Sortie "), platform::clLime, platform::clRed},
        {form.Label4, {150, 13}, kPotentials, QColor(), platform::clBlack},
        {form.Label5, {120, 32}, QStringLiteral(" Pause  "), platform::clWhite, platform::clBlack},
    };
    for (const auto& l : labels) {
        QCOMPARE(l.label->pos(), l.pos);
        QCOMPARE(l.label->caption(), l.caption);
        QCOMPARE(l.label->color(), l.background);
        QCOMPARE(l.label->palette().color(QPalette::WindowText), l.text);
        QCOMPARE(l.label->height(), 13);
        // Sized to the caption, trailing blanks included.
        QCOMPARE(l.label->width(), l.label->sizeHint().width());
        const QFontInfo face(l.label->font());
        QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(face.pixelSize(), 11);
        QVERIFY(face.bold());
    }

    // Stacking: the shapes at the bottom, the labels over them, the edit box on top.
    const QObjectList order = form.children();
    auto at = [&](QObject* o) { return order.indexOf(o); };
    QVERIFY(at(form.Shape1) < at(form.Shape2));
    QVERIFY(at(form.Shape2) < at(form.Label1));
    QVERIFY(at(form.Label1) < at(form.Label3));
    QVERIFY(at(form.Label4) < at(form.Label5));
    QCOMPARE(form.childAt(130, 105), form.Label1);
    QCOMPARE(form.childAt(form.Label1->geometry().right(), 105), form.Label1);
    QVERIFY(form.Label1->geometry().right() >= 163);
    QCOMPARE(form.childAt(form.Label5->geometry().right(), 38), form.Label5);
}

void TestCyclotron::screenAtStartUp()
{
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    const QImage shown = testkit::screen(&form);
    QCOMPARE(shown.size() / shown.devicePixelRatio(), QSize(392, 347));
    auto colourAt = [&](int x, int y) { return shown.pixelColor(x, y); };
    const QColor face = platform::clBtnFace();

    // The white disc with its one-pixel black outline, inside the box (42,30)-(362,350).
    QVERIFY(testkit::sameColour(colourAt(42, 190), platform::clBlack));
    QVERIFY(testkit::sameColour(colourAt(41, 190), face));
    QVERIFY(testkit::sameColour(colourAt(43, 190), platform::clWhite));
    QVERIFY(testkit::sameColour(colourAt(361, 190), platform::clBlack));
    QVERIFY(testkit::sameColour(colourAt(362, 190), face));
    QVERIFY(testkit::sameColour(colourAt(120, 30), face));
    QVERIFY(testkit::sameColour(colourAt(120, 31), face));
    QVERIFY(testkit::sameColour(colourAt(280, 200), platform::clWhite));
    // The shape's bounds outside the circle show the window's colour.
    QVERIFY(testkit::sameColour(colourAt(20, 33), face));
    // The bottom of the circle, rows 347 to 349, lies beyond the client area: the
    // last row shown still crosses the disc, its outline at x 171 and 232.
    QVERIFY(testkit::sameColour(colourAt(225, 346), platform::clWhite));
    QVERIFY(testkit::sameColour(colourAt(232, 346), platform::clBlack));
    QVERIFY(testkit::sameColour(colourAt(240, 346), face));
    // The gap: black from x 163 to 218, from y 31 down to the window's edge.
    for (int x : {163, 190, 218}) {
        QVERIFY(testkit::sameColour(colourAt(x, 200), platform::clBlack));
        QVERIFY(testkit::sameColour(colourAt(x, 346), platform::clBlack));
        QVERIFY(testkit::sameColour(colourAt(x, 31), platform::clBlack));
    }
    // Above the gap's top at x 163 lies neither the gap nor the circle's outline.
    QVERIFY(testkit::sameColour(colourAt(163, 30), face));
    QVERIFY(testkit::sameColour(colourAt(162, 200), platform::clWhite));
    QVERIFY(testkit::sameColour(colourAt(219, 200), platform::clWhite));
    // The labels' backgrounds, over the shapes.
    QVERIFY(testkit::sameColour(colourAt(117, 100), platform::clRed));
    QVERIFY(testkit::sameColour(colourAt(46, 42), platform::clLime));
    QVERIFY(testkit::sameColour(colourAt(121, 33), platform::clWhite));
    QVERIFY(testkit::sameColour(colourAt(151, 14), face));
    // Nothing drawn, no edit box shown.
    QCOMPARE(testkit::countColour(shown, QRect(330, 45, 50, 30), platform::clWhite), 0);
    QVERIFY(form.trace().isEmpty());
}

void TestCyclotron::activationRunsOnce()
{
    Cyclotron c;
    QVERIFY(c.open());
    QVERIFY(c.form.activated());
    QVERIFY(c.form.Timer1->enabled());
    QVERIFY(c.form.trace().isEmpty());

    // Paused in the middle of the path, the window hidden and shown and activated
    // again: the timer stays off, so activation did not run again.
    c.clickStart();
    QCOMPARE(c.run(8).size(), 8);
    c.clickPause();
    QVERIFY(!c.form.Timer1->enabled());
    c.form.hide();
    QVERIFY(testkit::showAndActivate(c.form));
    QVERIFY(!c.form.Timer1->enabled());

    // Resumed, the path goes on from the ninth step: the counter is not reset.
    c.clickPause();
    QVERIFY(c.form.Timer1->enabled());
    QCOMPARE(c.tick(), dot(238, 111));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("8"));

    // The restart's own hide and show leave the animation running from its start.
    c.clickStart();
    QCOMPARE(c.counter.hides, 2);
    QCOMPARE(c.tick(), segment(169, 100, 178));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("0"));
}

void TestCyclotron::firstClickActivatesWhenWindowNeverWas_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("running");

    QTest::newRow("\" Cliquez !\": activation, then the start") << "Label1" << true;
    QTest::newRow("bare window: activation, then the start") << "bare" << true;
    QTest::newRow("\" Pause  \": activation, then the pause") << "Label5" << false;
    QTest::newRow("the gap: activation only, the clock runs idle") << "Shape2" << true;
}

void TestCyclotron::firstClickActivatesWhenWindowNeverWas()
{
    QFETCH(QString, target);
    QFETCH(bool, running);

    Cyclotron c;
    testkit::ActivationSwallower swallower;
    c.form.installEventFilter(&swallower);
    c.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c.form));
    QVERIFY(!c.form.activated());
    QVERIFY(!c.form.Timer1->enabled());
    c.takeClock();

    if (target == "Label1")
        c.clickStart();
    else if (target == "Label5")
        c.clickPause();
    else if (target == "Shape2")
        testkit::click(c.form.Shape2, {20, 150});
    else
        testkit::click(&c.form, kBareLeft);

    QVERIFY(c.form.activated());
    QCOMPARE(c.form.Timer1->enabled(), running);
    // The first restart finds the idle value and does not hide the window.
    QCOMPARE(c.counter.hides, 0);
    if (!running)
        return;
    const QStringList expected = target == "Shape2" ? QStringList() : segment(169, 100, 178);
    QCOMPARE(c.tick(), expected);
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("0"));
}

void TestCyclotron::idleTicksDrawSymbolAndCounter()
{
    Cyclotron c;
    QVERIFY(c.open());
    QCOMPARE(c.form.canvas()->takeRecord(), QStringList());
    QVERIFY(!c.form.Edit1->isVisible());

    for (int k = 0; k < 3; ++k) {
        QCOMPARE(c.tick(), QStringList());
        QVERIFY(c.form.Edit1->isVisible());
        QCOMPARE(c.form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(c.form.Label4->caption(), kPotentials);
    }
    QVERIFY(c.form.Timer1->enabled());

    // The symbol's circle with the black pen 3 wide; the letters at 12 points in the
    // window's bold face, each on a white cell that hides the circle where it
    // covers it; no red anywhere.
    platform::TraceLayer& trace = c.trace();
    QVERIFY(testkit::sameColour(trace.pixel(300, 110), platform::clBlack));
    QVERIFY(testkit::sameColour(trace.pixel(319, 110), platform::clBlack));
    QVERIFY(testkit::sameColour(trace.pixel(310, 119), platform::clBlack));
    QVERIFY(testkit::sameColour(trace.pixel(309, 100), platform::clWhite));
    QVERIFY(testkit::isTransparent(trace.pixel(298, 110)));
    QFont face = c.form.font();
    face.setPixelSize(16);
    QVERIFY(QFontInfo(face).bold());
    const QFontMetrics metrics(face);
    QCOMPARE(c.form.canvas()->penPos(), QPoint(308 + metrics.horizontalAdvance("B"), 125));
    const QRect bCell(308, 125, metrics.horizontalAdvance("B"), metrics.height());
    QVERIFY(testkit::countColour(trace, bCell, platform::clBlack) > 10);
    for (int y = bCell.top(); y <= bCell.bottom(); ++y)
        for (int x = bCell.left(); x <= bCell.right(); ++x)
            QVERIFY2(!testkit::isTransparent(trace.pixel(x, y)), "the letter's cell is opaque");
    QCOMPARE(testkit::countColour(trace, c.form.rect(), platform::clRed), 0);
    QVERIFY(testkit::sameColour(c.screen().pixelColor(300, 110), platform::clBlack));
}

void TestCyclotron::pathStages_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<QStringList>>("given");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("radius");

    // Where every step of a crossing ends, or the first and last dots of a
    // half-turn (all five of the exit turn).
    auto ends = [](int x0, int y, const QList<int>& xs) {
        QList<QStringList> figures;
        for (int x : xs)
            figures << segment(x0, y, x);
        return figures;
    };
    auto dots = [](const QList<QPoint>& corners) {
        QList<QStringList> figures;
        for (QPoint p : corners)
            figures << dot(p.x(), p.y());
        return figures;
    };
    const QPoint none;
    QTest::newRow("1: injection run, 5 steps")
        << 1 << 5 << ends(169, 100, {178, 187, 196, 205, 214}) << none << 0;
    QTest::newRow("2: right dee, 16 steps")
        << 2 << 16 << dots({{217, 101}, {209, 180}}) << QPoint(210, 140) << 40;
    QTest::newRow("3: first crossing, 3 steps")
        << 3 << 3 << ends(212, 180, {191, 179, 167}) << none << 0;
    QTest::newRow("4: left dee, 11 steps")
        << 4 << 11 << dots({{154, 179}, {167, 60}}) << QPoint(165, 120) << 60;
    QTest::newRow("5: second crossing, 2 steps")
        << 5 << 2 << ends(165, 60, {194, 212}) << none << 0;
    QTest::newRow("6: right dee, 7 steps")
        << 6 << 7 << dots({{236, 64}, {224, 239}}) << QPoint(210, 150) << 90;
    QTest::newRow("7: third crossing, 1 step") << 7 << 1 << ends(212, 240, {168}) << none << 0;
    QTest::newRow("8: exit turn, 5 steps")
        << 8 << 5 << dots({{147, 238}, {92, 212}, {59, 161}, {59, 100}, {91, 48}})
        << QPoint(165, 130) << 110;
}

void TestCyclotron::pathStages()
{
    QFETCH(int, stage);
    QFETCH(int, steps);
    QFETCH(QList<QStringList>, given);
    QFETCH(QPoint, centre);
    QFETCH(int, radius);

    Cyclotron c;
    QVERIFY(c.open());
    c.clickStart();
    const QList<QStringList> figures = c.run(kPathSteps + 3);
    for (int k = kPathSteps; k < figures.size(); ++k)
        QCOMPARE(figures[k], QStringList());

    const QList<QList<QStringList>> stages = stagesOf(figures);
    QCOMPARE(stages.size(), 8);
    const QList<QStringList>& mine = stages[stage - 1];
    QCOMPARE(mine.size(), steps);
    if (given.size() == steps) {
        QCOMPARE(mine, given);
    } else {
        QCOMPARE(mine.first(), given.first());
        QCOMPARE(mine.last(), given.last());
    }
    if (radius > 0) {
        // Every dot on its circle, one after the other clockwise round it.
        double previous = -1e9;
        for (const QStringList& figure : mine) {
            const QPointF offset = QPointF(figurePoint(figure)) - QPointF(centre);
            QVERIFY2(std::abs(std::hypot(offset.x(), offset.y()) - radius) < 1.5,
                     qPrintable(figure.value(0)));
            double angle = std::atan2(offset.y(), offset.x());
            while (angle < previous - 0.01)
                angle += 2 * M_PI;
            QVERIFY2(angle > previous, qPrintable(figure.value(0)));
            previous = angle;
        }
    }

    // The stage's figures are on the window: red over the white disc and over the
    // black gap alike.
    const QImage shown = c.screen();
    for (const QStringList& figure : given) {
        const QPoint at = figurePoint(figure);
        QVERIFY2(testkit::isRed(c.trace().pixel(at.x(), at.y())), qPrintable(figure.join(' ')));
        QVERIFY2(testkit::isRed(shown.pixelColor(at)), qPrintable(figure.join(' ')));
    }
}

void TestCyclotron::counterCountsStepsThenStays()
{
    Cyclotron c;
    QVERIFY(c.open());
    c.clickStart();
    for (int n = 0; n < kPathSteps; ++n) {
        const QStringList figure = c.tick();
        QCOMPARE(c.form.Edit1->text(), QString::number(n));
        QVERIFY2(!figure.isEmpty(), qPrintable(QStringLiteral("step %1").arg(n + 1)));
    }
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(c.tick(), QStringList());
        QCOMPARE(c.form.Edit1->text(), QStringLiteral("50"));
    }
    // Finished, the clock still runs: the symbol and the counter are redrawn.
    QVERIFY(c.form.Timer1->enabled());
}

void TestCyclotron::potentialsCaption()
{
    Cyclotron c;
    QVERIFY(c.open());
    c.clickStart();
    // The caption after each step of the first run: unchanged until the first
    // crossing, then swapped at each crossing.
    const QList<int> stageSteps{5, 16, 3, 11, 2, 7, 1, 5};
    const QStringList captions{kPotentials, kPotentials, kPlusMinus, kPlusMinus,
                               kMinusPlus,  kMinusPlus,  kPlusMinus, kPlusMinus};
    for (int s = 0; s < 8; ++s)
        for (int k = 0; k < stageSteps[s]; ++k) {
            c.tick();
            QCOMPARE(c.form.Label4->caption(), captions[s]);
            QCOMPARE(c.form.Label4->width(), c.form.Label4->sizeHint().width());
        }

    // A restart does not reset it: "+" stays through stages 1 and 2.
    c.clickStart();
    QCOMPARE(c.form.Label4->caption(), kPlusMinus);
    c.run(21);
    QCOMPARE(c.form.Label4->caption(), kPlusMinus);
    // Through stage 5 to "-", then restarted there: "-" until stage 3 sets "+".
    c.run(3 + 11 + 1);
    QCOMPARE(c.form.Label4->caption(), kMinusPlus);
    c.clickStart();
    c.run(21);
    QCOMPARE(c.form.Label4->caption(), kMinusPlus);
    c.tick();
    QCOMPARE(c.form.Label4->caption(), kPlusMinus);
}

void TestCyclotron::traceOverShapesUnderEdit()
{
    Cyclotron c;
    QVERIFY(c.open());
    c.clickStart();
    c.run(kPathSteps);
    QImage shown = c.screen();
    // The injection run crosses the gap, y 99 to 101, x 168 to 215: red over black.
    QVERIFY(testkit::isRed(shown.pixelColor(190, 100)));
    QVERIFY(testkit::sameColour(shown.pixelColor(190, 103), platform::clBlack));
    QVERIFY(testkit::isRed(shown.pixelColor(168, 100)));
    // The last dot lands on "     Sortie " and covers part of it.
    QVERIFY(c.form.Label3->geometry().contains(91, 48));
    QVERIFY(testkit::isRed(shown.pixelColor(91, 48)));

    // The edit box lies above the window's drawings: a band drawn across it shows
    // beside it but not over it.
    platform::Canvas* canvas = c.form.canvas();
    canvas->pen.color = platform::clBlue;
    canvas->pen.width = 1;
    canvas->brush.color = platform::clBlue;
    canvas->Ellipse(300, 40, 392, 80);
    canvas->brush.color = platform::clWhite;
    shown = c.screen();
    QVERIFY(testkit::sameColour(shown.pixelColor(320, 60), platform::clBlue));
    QVERIFY(testkit::sameColour(c.trace().pixel(356, 58), platform::clBlue));
    QCOMPARE(testkit::countColour(shown, c.form.Edit1->geometry(), platform::clBlue), 0);
    QVERIFY(testkit::sameColour(shown.pixelColor(381, 60), platform::clBlue));
}

void TestCyclotron::restartFromEveryState_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("hides");

    const struct {
        const char* name;
        int ticks;
        bool paused;
        bool started;
    } states[] = {
        {"idle", 2, false, false},
        {"idle, paused", 2, true, false},
        {"injection run", 3, false, true},
        {"second crossing", 36, false, true},
        {"exit turn, paused", 48, true, true},
        {"finished", kPathSteps + 2, false, true},
        {"finished, paused", kPathSteps + 2, true, true},
    };
    const struct {
        const char* name;
        const char* target;
    } targets[] = {
        {"\" Cliquez !\"", "Label1"},
        {"bare window, left", "bareLeft"},
        {"bare window, top", "bareTop"},
        {"bare window, right", "bareRight"},
    };
    for (const auto& s : states)
        for (const auto& t : targets)
            QTest::addRow("%s, by %s", s.name, t.name)
                << s.ticks << s.paused << QString::fromLatin1(t.target) << s.started;
}

void TestCyclotron::restartFromEveryState()
{
    QFETCH(int, ticks);
    QFETCH(bool, paused);
    QFETCH(QString, target);
    QFETCH(bool, hides);

    Cyclotron c;
    QVERIFY(c.open());
    if (hides)
        c.clickStart();
    c.run(ticks);
    if (paused) {
        c.clickPause();
        QVERIFY(!c.form.Timer1->enabled());
    }
    const QString caption = c.form.Label4->caption();
    QVERIFY(!c.trace().isEmpty());
    QCOMPARE(c.counter.hides, 0);
    c.form.canvas()->takeRecord();

    if (target == "Label1") {
        c.clickStart();
    } else {
        const QPoint at = target == "bareLeft" ? kBareLeft
            : target == "bareTop"              ? kBareTop
                                               : kBareRight;
        QCOMPARE(c.form.childAt(at), nullptr);
        testkit::click(&c.form, at);
    }

    // Hidden and shown again only if a path had been started: that wipes the trace.
    QCOMPARE(c.counter.hides, hides ? 1 : 0);
    QVERIFY(c.form.isVisible());
    QCOMPARE(c.trace().isEmpty(), hides);
    QCOMPARE(testkit::countColour(c.trace(), c.form.rect(), platform::clRed), 0);
    QVERIFY(!testkit::isRed(c.screen().pixelColor(190, 100)));
    QVERIFY(c.form.Timer1->enabled());
    QCOMPARE(c.form.Label4->caption(), caption);
    QCOMPARE(c.form.canvas()->takeRecord(), QStringList());

    // From the start of the injection run, counting from 0, unpaused.
    QCOMPARE(c.tick(), segment(169, 100, 178));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(c.tick(), segment(169, 100, 187));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("1"));
    c.clickPause();
    QVERIFY(!c.form.Timer1->enabled());
}

// Natively on Wayland the window is not hidden, which would let the compositor put
// it anywhere: it is repainted where it is, and the screen shows what a hide and
// show leaves.
void TestCyclotron::restartWhereCompositorPlacesWindow()
{
    QImage shown[2];
    for (const bool compositorPlaces : {false, true}) {
        const testkit::CompositorPlacesWindows compositor(compositorPlaces);
        Cyclotron c;
        QVERIFY(c.open());
        const QPoint where = c.form.pos();
        // The labels' own red, and the path's on top of it.
        auto red = [&c] {
            return testkit::countColour(c.screen(), c.form.rect(), platform::clRed);
        };
        const int labelsRed = red();
        c.clickStart();
        c.run(30);
        QVERIFY(red() > labelsRed);

        c.clickStart();
        QCOMPARE(c.counter.hides, compositorPlaces ? 0 : 1);
        QVERIFY(c.form.isVisible());
        QCOMPARE(c.form.pos(), where);
        QVERIFY(c.trace().isEmpty());
        QCOMPARE(red(), labelsRed);
        QVERIFY(c.form.Timer1->enabled());
        shown[compositorPlaces ? 1 : 0] = c.screen();
    }
    QCOMPARE(shown[1], shown[0]);
}

void TestCyclotron::pauseAndResume_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<QString>("counter");

    QTest::newRow("idle") << false << 1 << QStringList() << "0";
    QTest::newRow("right dee, after 8 steps") << true << 8 << dot(238, 111) << "8";
    QTest::newRow("third crossing, just before it") << true << 44 << segment(212, 240, 168) << "44";
    QTest::newRow("finished") << true << kPathSteps + 1 << QStringList() << "50";
}

void TestCyclotron::pauseAndResume()
{
    QFETCH(bool, started);
    QFETCH(int, ticks);
    QFETCH(QStringList, next);
    QFETCH(QString, counter);

    Cyclotron c;
    QVERIFY(c.open());
    if (started)
        c.clickStart();
    c.run(ticks);
    const QImage before = traceImage(c.trace());
    const QString edit = c.form.Edit1->text();
    const QString caption = c.form.Label4->caption();

    c.clickPause();
    QVERIFY(!c.form.Timer1->enabled());
    QVERIFY(!c.form.Timer1->tick());
    QCOMPARE(c.form.canvas()->takeRecord(), QStringList());
    QVERIFY(sameImage(traceImage(c.trace()), before));
    QCOMPARE(c.form.Edit1->text(), edit);
    QCOMPARE(c.form.Label4->caption(), caption);
    QCOMPARE(c.counter.hides, 0);

    // A second click resumes where it stopped.
    c.clickPause();
    QVERIFY(c.form.Timer1->enabled());
    QCOMPARE(c.counter.hides, 0);
    QVERIFY(sameImage(traceImage(c.trace()), before));
    QCOMPARE(c.tick(), next);
    QCOMPARE(c.form.Edit1->text(), counter);

    // A double click is one click, then a double click that nothing is bound to.
    testkit::doubleClick(c.form.Label5, {10, 6});
    QVERIFY(!c.form.Timer1->enabled());
}

void TestCyclotron::clicksThatDoNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");

    // Points in the window's coordinates.
    QTest::newRow("the white disc") << "Shape1" << QPoint(280, 250) << Qt::LeftButton;
    QTest::newRow("the disc's bounds, outside the circle")
        << "Shape1" << QPoint(20, 34) << Qt::LeftButton;
    QTest::newRow("the gap") << "Shape2" << QPoint(190, 250) << Qt::LeftButton;
    QTest::newRow("\"     Sortie \"") << "Label3" << QPoint(60, 46) << Qt::LeftButton;
    QTest::newRow("the potentials caption") << "Label4" << QPoint(170, 18) << Qt::LeftButton;
    QTest::newRow("the counter") << "Edit1" << QPoint(350, 58) << Qt::LeftButton;
    QTest::newRow("\" Cliquez !\", right button")
        << "Label1" << QPoint(130, 105) << Qt::RightButton;
    QTest::newRow("\" Pause  \", right button") << "Label5" << QPoint(130, 38) << Qt::RightButton;
    QTest::newRow("bare window, right button") << "form" << kBareLeft << Qt::RightButton;
    QTest::newRow("bare window, middle button") << "form" << kBareTop << Qt::MiddleButton;
}

void TestCyclotron::clicksThatDoNothing()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);

    Cyclotron c;
    QVERIFY(c.open());
    c.clickStart();
    c.run(8);
    const QImage before = traceImage(c.trace());
    c.form.canvas()->takeRecord();

    QWidget* expected = target == "form" ? nullptr : c.form.findChild<QWidget*>(target);
    QWidget* hit = c.form.childAt(at);
    if (target == "Edit1")
        hit = hit ? hit->parentWidget() : nullptr;
    QCOMPARE(hit, expected);
    testkit::click(&c.form, at, button);

    QVERIFY(c.form.Timer1->enabled());
    QCOMPARE(c.counter.hides, 0);
    QCOMPARE(c.form.canvas()->takeRecord(), QStringList());
    QVERIFY(sameImage(traceImage(c.trace()), before));
    QCOMPARE(c.form.Label4->caption(), kPotentials);
    QCOMPARE(c.tick(), dot(238, 111));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("8"));
}

void TestCyclotron::typedTextReplacedByCounter()
{
    Cyclotron c;
    QVERIFY(c.open());
    c.tick();
    QVERIFY(c.form.Edit1->isVisible());

    testkit::click(c.form.Edit1, {30, 10});
    QTRY_VERIFY(c.form.Edit1->lineEdit()->hasFocus());
    typeIn(c.form, "abc");
    QVERIFY(c.form.Edit1->text().contains(QStringLiteral("abc")));
    // Typing moves nothing: still idle, no hide.
    QVERIFY(c.form.Timer1->enabled());
    QCOMPARE(c.counter.hides, 0);
    QCOMPARE(c.tick(), QStringList());
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("0"));

    c.clickStart();
    c.run(3);
    testkit::click(c.form.Edit1, {30, 10});
    QTest::keyClick(testkit::windowOf(&c.form), Qt::Key_End);
    typeIn(c.form, "99");
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("299"));
    QCOMPARE(c.tick(), segment(169, 100, 205));
    QCOMPARE(c.form.Edit1->text(), QStringLiteral("3"));
}

void TestCyclotron::clockRunsTheAnimation()
{
    // The real clock, 100 ms a step, from the event loop.
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    QTRY_COMPARE_WITH_TIMEOUT(form.Edit1->text(), QStringLiteral("0"), 5000);
    testkit::click(form.Label1, {10, 6});
    QTRY_COMPARE_WITH_TIMEOUT(form.Edit1->text(), QStringLiteral("3"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(form.Edit1->text(), QStringLiteral("4"), 5000);
    testkit::click(form.Label5, {10, 6});
    QVERIFY(!form.Timer1->enabled());
}

QTEST_MAIN(TestCyclotron)
#include "tst_cyclotron.moc"
