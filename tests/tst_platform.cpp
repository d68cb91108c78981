// The shared widget layer on its own, on small forms built here: rounding of drawing
// coordinates, the order in which mouse handlers run, activation, traces and how
// they are lost, what the canvas calls paint, the picture button and the timer.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app.h>
#include <platform/bitmap.h>
#include <platform/canvas.h>
#include <platform/colors.h>
#include <platform/edit.h>
#include <platform/form.h>
#include <platform/fpmode.h>
#include <platform/label.h>
#include <platform/paintbox.h>
#include <platform/picturebutton.h>
#include <platform/pixel.h>
#include <platform/shape.h>
#include <platform/timer.h>
#include <platform/tracelayer.h>

#include "filedialogkit.h"
#include "standin.h"
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <platform/files.h>
#include <platform/opendialog.h>
#include <platform/process.h>
#include <platform/speedbutton.h>

using namespace platform;

using testkit::buttonName;
using testkit::DrawingSheet;
using testkit::MouseSheet;
using testkit::picture;

// Qt Test runs the private slots in the order declared: initTestCase first, then the tests, where
// a slot ending in _data fills a table and its namesake runs once for each row. Tests that need a
// window build it as a local, so its drawings, log and handlers end with the row. What outlives a
// row is application-wide: the tool tip text, the keyboard focus and the recording of program
// starts. Tests that touch those put them back or wait for a known state.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // A table slot is tied to its test by name alone, so renaming one means renaming both. The
    // column names and types must also match the QFETCH lines of the test, because a mismatch
    // shows up when the test runs, not when it is compiled.
    void pixelCoordRounding_data();
    void pixelCoordRounding();

    void mouseHandlerOrder_data();
    void mouseHandlerOrder();
    void labelWithoutHandlerSwallowsClicks();
    void activationRaisedOnceWhenShown();
    void neverActivatedFormIsActivatedByFirstClick();
    void hideAndShowClearsTraces();
    void tracesLieBetweenGraphicAndWindowedControls();
    void hintsFallBackToTheWindow_data();
    void hintsFallBackToTheWindow();

    void ellipseOfOnePixelBox_data();
    void ellipseOfOnePixelBox();
    void ellipseBoxExcludesRightAndBottom_data();
    void ellipseBoxExcludesRightAndBottom();
    void discWithEvenPenCoversDotsInsideIt_data();
    void discWithEvenPenCoversDotsInsideIt();
    void lineRunsBetweenPixelCentres();
    void textOutPaintsCellAndMovesPen();
    void drawPlacesPictureAndEmptyDrawsNothing();
    void paintBoxTraceShowsOverParent();

    void glyphCornerColourIsTransparent();
    void faceRepaintClearsPaintBoxes_data();
    void faceRepaintClearsPaintBoxes();
    void buttonMouseClicks_data();
    void buttonMouseClicks();
    void buttonKeyboard_data();
    void buttonKeyboard();

    void disabledTimerDeliversNothing();
    void enabledTimerTicksFromEventLoop();

    // Shapes, and the canvas text at a size in points.
    void shapeFigureBox_data();
    void shapeFigureBox();
    void shapePaintsPenAndBrush_data();
    void shapePaintsPenAndBrush();
    void shapeTakesClicksOverItsBounds();
    void shapeLiesBelowTraceAndIsCutByWindowEdge();
    void textOutAtPointSizeKeepsSurfaceFace_data();
    void textOutAtPointSizeKeepsSurfaceFace();
    void editBoxHidesDrawingsOverItsWholeRectangle();

    // Edit boxes, hints over them, and a press whose handler hides the window.
    void editShowsTextInsideSunkenBorder_data();
    void editShowsTextInsideSunkenBorder();
    void editTakesKeysAndTabOrder();
    void editNarrowsTextThatJustOverflows_data();
    void editNarrowsTextThatJustOverflows();
    void editLiesAboveTraceAndTakesItWhenHidden();
    void hintOverEdit_data();
    void hintOverEdit();
    void releaseComesBackAfterHandlerHidesWindow_data();
    void releaseComesBackAfterHandlerHidesWindow();

    // Wide lines, key preview, forms shown when created, label colours set by a
    // handler.
    void wideLineHasRoundEndsLikeADot_data();
    void wideLineHasRoundEndsLikeADot();
    void keyPreview_data();
    void keyPreview();
    void formShownWhenCreated_data();
    void formShownWhenCreated();
    void labelColourSetByHandlerShowsUnderTrace();

    // Speed button, open-file dialog, starting programs, deleting files
    void speedButtonMouse_data();
    void speedButtonMouse();
    void speedButtonLiesBelowTheTrace();
    void openDialogNameFilters_data();
    void openDialogNameFilters();
    void openDialogKeepsConfirmedFile();
    void openDialogFileMustExist();
    void startProgramPassesArgumentsWhole();
    void startFailuresAreReported();
    void deleteFile_data();
    void deleteFile();

    // What the canvas keeps between ticks so that they stay cheap.
    void textOutRepeatedGivesTheSamePixels_data();
    void textOutRepeatedGivesTheSamePixels();
};

// Qt Test calls this once before the first test, so the floating-point mode and the application
// settings made here hold for the whole run, including the rounding table that comes next.
void TestPlatform::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

// ---------------------------------------------------------------------------------
// pixelCoord

void TestPlatform::pixelCoordRounding_data()
{
    // The whole part and the fractional part stay in separate columns because pixelCoord takes
    // them separately. The expected value is their sum rounded to the nearest integer, with an
    // exact half going to the even neighbour: 1 + 0.5 = 1.5 gives 2, and 2 + 0.5 = 2.5 gives 2 as
    // well.
    QTest::addColumn<int>("base");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("expected");

    QTest::newRow("0.5 ties down to even 0") << 0 << 0.5 << 0;
    QTest::newRow("1.5 ties up to even 2") << 1 << 0.5 << 2;
    QTest::newRow("2.5 ties down to even 2") << 2 << 0.5 << 2;
    QTest::newRow("-0.5 ties to 0") << 0 << -0.5 << 0;
    // Negative sums follow the same rule: -1 - 0.5 = -1.5 lies between -2 and -1, and -2 is the
    // even one. Rounding halves upwards would give -1 here, and rounding them away from zero would
    // turn the -0.5 of the row before into -1.
    QTest::newRow("-1.5 ties to -2") << -1 << -0.5 << -2;
    QTest::newRow("just above a tie rounds up") << 2 << 0.5000001 << 3;
    QTest::newRow("just below a tie rounds down") << 1 << 0.4999999 << 1;
    // From here the offsets are a radius times a cosine or sine, as for a point on a circle around
    // (120, 107). Their sums lie well away from a half, so a tiny difference in the library's
    // cosine cannot change the result. For instance 107 + 19.87 = 126.87 goes to 127, where
    // cutting off the fraction would give 126.
    QTest::newRow("120 + 100 cos 0 = 220") << 120 << 100 * std::cos(0.0) << 220;
    QTest::newRow("120 + 100 cos 0.2 = 218.0") << 120 << 100 * std::cos(0.2) << 218;
    QTest::newRow("107 + 100 sin 0.2 = 126.9") << 107 << 100 * std::sin(0.2) << 127;
    QTest::newRow("120 + 100 cos 2.25 = 57.2") << 120 << 100 * std::cos(2.25) << 57;
    QTest::newRow("107 + 100 sin 4.5 = 9.25") << 107 << 100 * std::sin(4.5) << 9;
    // 4096.5 + 2^-41 + 2^-53: summed in double the 2^-53 tips the sum up to
    // 4096.5 + 2^-40, which rounds to 4097. Summed in extended precision it is held
    // at 4096.5 + 2^-41, exactly half-way between two doubles; that goes to the even
    // one, 4096.5, which rounds to the even integer 4096.
    QTest::newRow("extended sum, then double, then ties to even")
        << 4096 << (0.5 + std::ldexp(1.0, -41) + std::ldexp(1.0, -53)) << 4096;
}

void TestPlatform::pixelCoordRounding()
{
    QFETCH(int, base);
    QFETCH(double, offset);
    QFETCH(int, expected);
    // Base and offset are handed over unsummed, so the addition takes place inside pixelCoord.
    // Adding them here first would round the sum to a double before the call, and the last row of
    // the table could no longer tell the two ways of summing apart.
    QCOMPARE(pixelCoord(base, offset), expected);
}

// ---------------------------------------------------------------------------------
// Mouse dispatch and activation

void TestPlatform::mouseHandlerOrder_data()
{
    // The target and gesture columns are plain words that the test turns into a widget and a
    // series of mouse events. The expected column is the complete log, in order, written as the
    // control's name, the handler and the button letter, so an extra or misplaced handler call
    // fails the row.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");

    // In a double click the second press is reported as the double click and then as a mouse-down,
    // and its release brings a mouse-up but no second click. A left click in turn raises the click
    // before the mouse-up.
    const QStringList formDouble{"form:down(L)", "form:click",   "form:up(L)",
                                 "form:dbl",     "form:down(L)", "form:up(L)"};
    QTest::newRow("left click on the form")
        << "form"
        << "click" << Qt::LeftButton << QStringList{"form:down(L)", "form:click", "form:up(L)"};
    QTest::newRow("left double click on the form") << "form"
                                                   << "double" << Qt::LeftButton << formDouble;
    QTest::newRow("left double click on a bound label")
        << "label"
        << "double" << Qt::LeftButton
        << QStringList{"label:down(L)", "label:click",   "label:up(L)",
                       "label:dbl",     "label:down(L)", "label:up(L)"};
    QTest::newRow("right click on the form: no click")
        << "form"
        << "click" << Qt::RightButton << QStringList{"form:down(R)", "form:up(R)"};
    QTest::newRow("right double click on a label: no click, no double click")
        << "label"
        << "double" << Qt::RightButton
        << QStringList{"label:down(R)", "label:up(R)", "label:down(R)", "label:up(R)"};
    QTest::newRow("left press on a label, released off it: no click")
        << "label"
        << "drag-off" << Qt::LeftButton << QStringList{"label:down(L)", "label:up(L)"};
}

// The log is emptied after the window is shown, because activation writes an entry of its own,
// which would otherwise stand in front of the mouse entries in each row.
void TestPlatform::mouseHandlerOrder()
{
    QFETCH(QString, target);
    QFETCH(QString, gesture);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, expected);

    MouseSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    QWidget* widget = target == "form" ? static_cast<QWidget*>(&sheet.form) : sheet.bound;
    const QPoint at = target == "form" ? sheet.background() : sheet.bound->rect().center();
    if (gesture == "click") {
        testkit::click(widget, at, button);
    } else if (gesture == "double") {
        testkit::doubleClick(widget, at, button);
    } else {
        // The press goes to the label and the release to a free spot of the window. The expected
        // log still names the label for the mouse-up: the control that took the press also gets
        // the release, and just the click is dropped because the pointer is no longer over it.
        testkit::press(widget, at, button);
        testkit::release(&sheet.form, sheet.background(), button);
    }
    QCOMPARE(sheet.log, expected);
}

void TestPlatform::labelWithoutHandlerSwallowsClicks()
{
    MouseSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    // Left click, double click and right click are checked together against one empty log. Had one
    // of them passed through to the window, its entry would tell which: a right click let through
    // would leave form:down(R) and form:up(R).
    testkit::click(sheet.bare, sheet.bare->rect().center());
    testkit::doubleClick(sheet.bare, sheet.bare->rect().center());
    testkit::click(sheet.bare, sheet.bare->rect().center(), Qt::RightButton);
    QCOMPARE(sheet.log, QStringList());

    // The same click beside the label reaches the window.
    testkit::click(&sheet.form, sheet.bare->geometry().bottomRight() + QPoint(20, 5));
    QCOMPARE(sheet.log, (QStringList{"form:down(L)", "form:click", "form:up(L)"}));
}

// The log is not cleared anywhere in this test, since the point is the number of activate entries
// over the whole life of the form. Hiding the window and showing it again must add none, so the
// single entry from the first showing is followed directly by those of the click.
void TestPlatform::activationRaisedOnceWhenShown()
{
    MouseSheet sheet;
    QVERIFY(!sheet.form.activated());
    QVERIFY(testkit::showAndActivate(sheet.form));
    QVERIFY(sheet.form.activated());
    QCOMPARE(sheet.log, QStringList{"activate"});

    sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.form));
    testkit::click(&sheet.form, sheet.background());
    QCOMPARE(sheet.log, (QStringList{"activate", "form:down(L)", "form:click", "form:up(L)"}));
}

void TestPlatform::neverActivatedFormIsActivatedByFirstClick()
{
    MouseSheet sheet;
    testkit::ActivationSwallower swallower;
    // The filter has to be in place before the window is shown, or the activation could get
    // through first. For the same reason the test waits just for the window to be exposed and does
    // not call showAndActivate, which would wait for the very activation that is held back here.
    sheet.form.installEventFilter(&swallower);
    sheet.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.form));
    QVERIFY(!sheet.form.activated());
    QCOMPARE(sheet.log, QStringList());

    testkit::click(sheet.bound, sheet.bound->rect().center());
    QVERIFY(sheet.form.activated());
    testkit::click(&sheet.form, sheet.background());
    // The activation stands before the label's mouse-down, so a form that first learns of its
    // activation from a click runs its activation handler before the mouse handlers. The second
    // click adds no further activate entry.
    QCOMPARE(sheet.log,
             (QStringList{"activate", "label:down(L)", "label:click", "label:up(L)", "form:down(L)",
                          "form:click", "form:up(L)"}));
}

void TestPlatform::hintsFallBackToTheWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    QTest::newRow("window's free area: the window's hint") << "form"
                                                           << "pôle";
    // Two of the rows expect the window's text and one the label's own, so the table shows both
    // that a label without a hint hands the request upwards and that a label with one does not.
    QTest::newRow("label without a hint: the window's") << "bare"
                                                        << "pôle";
    QTest::newRow("label with its own hint: its own") << "bound"
                                                      << "un autre point";
}

void TestPlatform::hintsFallBackToTheWindow()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);

    MouseSheet sheet;
    sheet.form.setHint(QStringLiteral("pôle"));
    sheet.form.setShowHint(true);
    sheet.bound->setHint(QStringLiteral("un autre point"));
    sheet.bound->setShowHint(true);
    QVERIFY(testkit::showAndActivate(sheet.form));

    QWidget* widget = target == QLatin1String("form") ? static_cast<QWidget*>(&sheet.form)
        : target == QLatin1String("bare")             ? sheet.bare
                                                      : sheet.bound;
    const QPoint at = target == QLatin1String("form") ? sheet.background() : QPoint(2, 2);
    // The help request goes to the widget under the pointer and climbs to its
    // parents until one has a hint to show.
    QHelpEvent request(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // sendEvent delivers the request straight to the widget, without a resting pointer or the
    // usual delay. The text is then polled for, because the tip may appear after the event has
    // been handled.
    QApplication::sendEvent(widget, &request);
    QTRY_COMPARE(QToolTip::text(), expected);
    // QToolTip holds one text for the whole application, and the next row reads the same place, so
    // the tip is dismissed at the end of the row.
    QToolTip::hideText();
}

// Two separate traces are involved, the window's own and that of the paint box on it. Both are
// filled and seen on the screen first, so that finding them empty after the window was hidden and
// shown says something about the hiding and not about a drawing that never arrived.
void TestPlatform::hideAndShowClearsTraces()
{
    DrawingSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    Canvas* formCanvas = sheet.form.canvas();
    formCanvas->brush.color = clBlue;
    formCanvas->pen.color = clBlue;
    formCanvas->Ellipse(160, 120, 180, 140);
    sheet.canvas()->pen.color = clRed;
    sheet.canvas()->pen.width = 4;
    sheet.canvas()->Ellipse(50, 50, 51, 51);

    QVERIFY(testkit::sameColour(sheet.form.trace().pixel(170, 130), clBlue));
    QVERIFY(testkit::isRed(sheet.trace().pixel(50, 50)));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {170, 130}), clBlue));
    // The paint box lies at (20, 10) in the window, so its pixel (50, 50) is the window's (70,
    // 60).
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, {20 + 50, 10 + 50})));

    sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.form));
    // Emptiness is checked in three ways that must agree: the trace's own isEmpty, a pixel that
    // had been painted, and the count of both colours over the whole picture of the window.
    QVERIFY(sheet.form.trace().isEmpty());
    QVERIFY(sheet.trace().isEmpty());
    QVERIFY(testkit::isTransparent(sheet.form.trace().pixel(170, 130)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(50, 50)));
    const QImage shown = testkit::screen(&sheet.form);
    QCOMPARE(testkit::countColour(shown, shown.rect(), clBlue), 0);
    QCOMPARE(testkit::countColour(shown, shown.rect(), clRed), 0);
}

void TestPlatform::tracesLieBetweenGraphicAndWindowedControls()
{
    // A label and a button side by side, and a blue band drawn across both.
    Form form;
    form.resize(240, 120);
    auto* label = new Label(&form);
    label->setColor(clLime);
    // A caption of spaces leaves no letters on the label, so the sample taken on it further down
    // sees either the label's colour or the band.
    label->setCaption(QStringLiteral("                    "));
    label->move(10, 40);
    auto* button = new PictureButton(&form);
    button->setGeometry(120, 20, 100, 80);
    QVERIFY(testkit::showAndActivate(form));
    Canvas* canvas = form.canvas();
    canvas->pen.color = clBlue;
    canvas->brush.color = clBlue;
    // The ellipse is centred on (120, 60) and is 240 wide and 60 high. In column 20 it covers
    // roughly rows 44 to 76, so the sample at (20, 45) lies just inside its upper edge.
    canvas->Ellipse(0, 30, 240, 90);

    // Over the label the band shows; over the button it does not.
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {20, 45}), clBlue));
    QVERIFY(!testkit::sameColour(testkit::screenPixel(&form, {170, 60}), clBlue));

    // Hiding the button uncovers the window there, repainted without the band; the
    // rest of the band stays.
    button->hide();
    // The button covered columns 120 to 219 and rows 20 to 99. After it is hidden the window's
    // trace is clear at (170, 60) inside that area, while (100, 60) to the left of it and (230,
    // 60) to the right keep the band, so the repaint took the button's rectangle and not the whole
    // window.
    QVERIFY(testkit::isTransparent(form.trace().pixel(170, 60)));
    QVERIFY(!testkit::sameColour(testkit::screenPixel(&form, {170, 60}), clBlue));
    QVERIFY(testkit::sameColour(form.trace().pixel(100, 60), clBlue));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {20, 45}), clBlue));
    QVERIFY(testkit::sameColour(form.trace().pixel(230, 60), clBlue));
}

// ---------------------------------------------------------------------------------
// Canvas

void TestPlatform::ellipseOfOnePixelBox_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QRect>("square");

    // The pen's round end stamped on the box's one pixel: a square of the pen's width
    // less its four corner pixels. An odd width centres it on the pixel, an even
    // width on the pixel's top-left corner.
    QTest::newRow("pen 1: the pixel alone") << 1 << QPoint(30, 40) << QRect(30, 40, 1, 1);
    QTest::newRow("pen 4: 4 x 4 from (x-2, y-2)") << 4 << QPoint(30, 40) << QRect(28, 38, 4, 4);
    QTest::newRow("pen 4, elsewhere") << 4 << QPoint(77, 13) << QRect(75, 11, 4, 4);
    QTest::newRow("pen 5: 5 x 5 around the pixel") << 5 << QPoint(60, 60) << QRect(58, 58, 5, 5);
    QTest::newRow("pen 6: 6 x 6 from (x-3, y-3)") << 6 << QPoint(60, 60) << QRect(57, 57, 6, 6);
    // The 4 x 4 square covers columns -2 to 1 and rows 97 to 100, and the box has no negative
    // columns and ends at row 99. That leaves columns 0 and 1 on rows 97 to 99, less the pen's
    // top-right corner (1, 97): five pixels in all.
    QTest::newRow("pen 4 at the box's edge: cut off") << 4 << QPoint(0, 99) << QRect(-2, 97, 4, 4);
}

void TestPlatform::ellipseOfOnePixelBox()
{
    QFETCH(int, penWidth);
    QFETCH(QPoint, corner);
    QFETCH(QRect, square);

    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    // Recording notes the calls as text beside the painting. The record shows that the coordinates
    // were passed on unchanged, and the pixel list further down shows what the pen made of them.
    canvas->setRecording(true);
    canvas->pen.color = clRed;
    canvas->pen.width = penWidth;
    canvas->Ellipse(corner.x(), corner.y(), corner.x() + 1, corner.y() + 1);
    QCOMPARE(canvas->takeRecord(),
             QStringList(QStringLiteral("Ellipse(%1,%2,%3,%4)")
                             .arg(corner.x())
                             .arg(corner.y())
                             .arg(corner.x() + 1)
                             .arg(corner.y() + 1)));

    // The expected pixels are collected row by row from the top and from left to right within a
    // row. The comparison of two lists depends on order, so turning the two loops around would
    // fail even with the right pixels.
    QList<QPoint> expected;
    const QRect inside = sheet.box->rect();
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
            // With a pen of width 1 the square is a single pixel that is all four corners at once.
            // The test on the width keeps it from being taken away as a corner, which would leave
            // nothing to expect.
            const bool cornerPixel = square.width() > 1
                && (x == square.left() || x == square.right())
                && (y == square.top() || y == square.bottom());
            if (!cornerPixel && inside.contains(x, y))
                expected << QPoint(x, y);
        }
    // Every red pixel of the whole box, in the order pixelsOf() scans: nothing else.
    QCOMPARE(sheet.pixelsOf(clRed), expected);

    // The dot covers its own pixel and lies around the middle of it.
    QPointF mean;
    for (const QPoint& p : expected)
        mean += QPointF(p.x() + 0.5, p.y() + 0.5) / static_cast<qreal>(expected.size());
    // A dot cut off by the edge of the box has its mean shifted, so the balance is checked for
    // whole dots. For pen 4 at x = 30 the columns are 28 to 31 with their middle at 30.0, half a
    // pixel left of the pixel's middle at 30.5, which is the largest shift allowed. Pen 5 has no
    // shift.
    if (inside.contains(square)) {
        QVERIFY(expected.contains(corner));
        QVERIFY(std::abs(mean.x() - (corner.x() + 0.5)) <= 0.5);
        QVERIFY(std::abs(mean.y() - (corner.y() + 0.5)) <= 0.5);
    }
}

void TestPlatform::ellipseBoxExcludesRightAndBottom_data()
{
    QTest::addColumn<QRect>("box");

    QTest::newRow("20 x 12 at (10,20)") << QRect(10, 20, 20, 12);
    QTest::newRow("12 x 12 at (40,40)") << QRect(40, 40, 12, 12);
    QTest::newRow("narrow and tall: 6 x 27") << QRect(10, 10, 6, 27);
    QTest::newRow("wide and flat: 30 x 6") << QRect(10, 10, 30, 6);
    QTest::newRow("tall, odd width: 9 x 40") << QRect(10, 10, 9, 40);
}

void TestPlatform::ellipseBoxExcludesRightAndBottom()
{
    QFETCH(QRect, box);

    // Ellipse(l, t, r, b) with a one-pixel pen covers columns l to r-1 and rows t to b-1.
    auto drawn = [&](bool swapCorners) {
        DrawingSheet sheet;
        Canvas* canvas = sheet.canvas();
        canvas->pen.color = clBlue;
        canvas->brush.color = clLime;
        // QRect::bottomRight is the last pixel inside the rectangle, while Ellipse takes the first
        // one outside. For the box 20 x 12 at (10, 20) the last pixel is (29, 31), so the call
        // becomes Ellipse(10, 20, 30, 32).
        const QPoint far = box.bottomRight() + QPoint(1, 1);
        if (swapCorners)
            canvas->Ellipse(far.x(), far.y(), box.left(), box.top());
        else
            canvas->Ellipse(box.left(), box.top(), far.x(), far.y());
        if (!testkit::sameColour(sheet.trace().pixel(box.center().x(), box.center().y()), clLime))
            return QRect();
        // Outline and filling are measured together, so a filling that reached past its outline
        // would widen the rectangle and fail the row.
        return sheet.boundsOf(clBlue) | sheet.boundsOf(clLime);
    };
    QCOMPARE(drawn(false), box);
    // Corners given the other way round make the same ellipse.
    QCOMPARE(drawn(true), box);
}

void TestPlatform::discWithEvenPenCoversDotsInsideIt_data()
{
    QTest::addColumn<QSize>("dot");

    QTest::newRow("dots of a 1 x 2 box") << QSize(1, 2);
    QTest::newRow("dots of a 1 x 1 box") << QSize(1, 1);
}

void TestPlatform::discWithEvenPenCoversDotsInsideIt()
{
    QFETCH(QSize, dot);

    // A point turning on a circle of radius 20 inside a disc 43 pixels across, all
    // with a two-pixel pen: painting the disc again hides every earlier dot, so that
    // only the point's current place would show.
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->pen.width = 2;
    const QRect disc(29, 20, 43, 43);
    canvas->pen.color = clLime;
    // Steps of 0.01 up to 6.29 go just past a full turn of 6.283, so the dots close the circle.
    // Each centre goes through pixelCoord, the same rounding that the first table of this file
    // checks.
    for (int step = 0; step < 630; ++step) {
        const double angle = step / 100.0;
        const int x = pixelCoord(50, 20 * std::cos(angle));
        const int y = pixelCoord(40, 20 * std::sin(angle));
        canvas->Ellipse(x, y, x + dot.width(), y + dot.height());
    }
    // Without this check the later test for no lime pixels would also pass if no dot had been
    // drawn at all.
    QVERIFY(sheet.boundsOf(clLime).isValid());
    canvas->pen.color = clBlue;
    canvas->brush.color = clBlue;
    // The disc covers columns 29 to 71 and rows 20 to 62, and one is added to the right and bottom
    // because Ellipse leaves those out. With the two-pixel pen the blue then starts at (28, 19)
    // and still ends at (71, 62).
    canvas->Ellipse(disc.left(), disc.top(), disc.right() + 1, disc.bottom() + 1);
    QCOMPARE(sheet.boundsOf(clLime), QRect());
    // The even pen sits on the edge pixels' top-left corners: the disc reaches one
    // pixel further up and to the left than its box.
    QCOMPARE(sheet.boundsOf(clBlue), disc.adjusted(-1, -1, 0, 0));
}

void TestPlatform::lineRunsBetweenPixelCentres()
{
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->pen.color = clBlue;
    canvas->MoveTo(5, 8);
    QCOMPARE(canvas->penPos(), QPoint(5, 8));
    canvas->LineTo(25, 8);
    QCOMPARE(canvas->penPos(), QPoint(25, 8));
    // A horizontal line lies on its row, not between two rows.
    for (int x = 5; x < 25; ++x) {
        QVERIFY2(testkit::sameColour(sheet.trace().pixel(x, 8), clBlue),
                 qPrintable(QString::number(x)));
        QVERIFY(testkit::isTransparent(sheet.trace().pixel(x, 7)));
        QVERIFY(testkit::isTransparent(sheet.trace().pixel(x, 9)));
    }
    // On from the pen position: a diagonal through the centres of (25+k, 8+k).
    canvas->LineTo(45, 28);
    for (int k = 1; k < 20; ++k)
        QVERIFY2(testkit::sameColour(sheet.trace().pixel(25 + k, 8 + k), clBlue),
                 qPrintable(QString::number(k)));
    QCOMPARE(sheet.boundsOf(clBlue).topLeft(), QPoint(5, 8));
    QVERIFY(sheet.boundsOf(clBlue).bottom() <= 28);
    QVERIFY(sheet.boundsOf(clBlue).right() <= 45);

    // A shallow line from (10,50) to (40,60), a third of a pixel down per column: run
    // from centre to centre, it lies at y = 50.5 + (x - 10) / 3 over the middle of
    // column x and lights the row that holds that point. Run from corner to corner,
    // a third of its columns would fall a row higher.
    canvas->pen.color = clRed;
    canvas->MoveTo(10, 50);
    canvas->LineTo(40, 60);
    for (int x = 10; x < 40; ++x) {
        // Columns 10 and 11 give 50.5 and 50.83 and so row 50, columns 12 to 14 give 51.17 to
        // 51.83 and so row 51, and column 15 moves on to row 52. Comparing the whole list of red
        // rows demands exactly one lit pixel in a column, so neither a gap nor a doubled step gets
        // through.
        const int row = static_cast<int>(std::floor(50.5 + (x - 10) / 3.0));
        QList<int> rows;
        for (int y = 45; y <= 65; ++y)
            if (testkit::isRed(sheet.trace().pixel(x, y)))
                rows << y;
        QVERIFY2(rows == QList<int>{row},
                 qPrintable(QStringLiteral("column %1: expected row %2").arg(x).arg(row)));
    }
}

void TestPlatform::textOutPaintsCellAndMovesPen()
{
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->brush.color = clLime;
    const QString text = QStringLiteral("Mot");
    canvas->TextOut(10, 12, text);

    // The canvas font is left untouched here, so the text is measured in the paint box's own font.
    // TextOut must move the pen right by exactly this width and keep its row, so that a second
    // call could go on from there.
    const int width = QFontMetrics(sheet.box->font()).horizontalAdvance(text);
    QVERIFY(width > 10);
    QCOMPARE(canvas->penPos(), QPoint(10 + width, 12));
    const QRect cell = sheet.boundsOf(clLime);
    QCOMPARE(cell.topLeft(), QPoint(10, 12));
    QCOMPARE(cell.right(), 10 + width - 1);
    // Opaque: every pixel of the cell is brush or ink, none left clear.
    int clear = 0, ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = sheet.trace().pixel(x, y);
            clear += testkit::isTransparent(c) ? 1 : 0;
            // Smoothed letters have shades between ink and brush, so everything that is neither
            // clear nor exactly lime counts as ink.
            ink += !testkit::isTransparent(c) && !testkit::sameColour(c, clLime) ? 1 : 0;
        }
    QCOMPARE(clear, 0);
    QVERIFY(ink > 0);
    // The cell ends at column 10 + width - 1. The first column after it and the last one before it
    // must both be clear, which catches a cell that is one pixel too wide on either side.
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(10 + width, 12)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(9, 12)));
}

void TestPlatform::drawPlacesPictureAndEmptyDrawsNothing()
{
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->setRecording(true);

    // The record is not taken between the two calls, so it lists both at the end. An empty bitmap
    // is still recorded, with nothing where its name would stand, although it leaves the trace
    // empty.
    canvas->Draw(5, 6, Bitmap());
    QVERIFY(sheet.trace().isEmpty());
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(5, 6)));

    const Bitmap spots(picture({4, 3}, clBlue, {{{0, 0}, clWhite}, {{3, 2}, clRed}}),
                       QStringLiteral("spots"));
    canvas->Draw(5, 6, spots);
    QCOMPARE(canvas->takeRecord(), (QStringList{"Draw(5,6,)", "Draw(5,6,spots)"}));
    QCOMPARE(testkit::compareWithBitmap(sheet.trace(), {5, 6}, spots), QString());
    // The 4 x 3 picture at (5, 6) covers columns 5 to 8 and rows 6 to 8. The three samples lie
    // directly to the left of it, to the right of it and below it.
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(4, 6)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(9, 6)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(5, 9)));
}

void TestPlatform::paintBoxTraceShowsOverParent()
{
    DrawingSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    const QImage before = testkit::screen(&sheet.form);
    const Bitmap spots(picture({6, 5}, clBlue, {{{2, 2}, clFuchsia}}), QStringLiteral("spots"));
    sheet.canvas()->Draw(30, 40, spots);
    const QImage after = testkit::screen(&sheet.form);
    // The box's (30,40) is the window's (50,50); around the picture nothing changed.
    QCOMPARE(testkit::compareWithBitmap(after, {50, 50}, spots), QString());
    // The picture is five rows high and covers rows 50 to 54 of the window. The strips compared
    // are rows 0 to 49 above it and rows 56 to 159 below it, taken over the full 200 columns, so a
    // repaint that disturbed the rest of the window would show.
    QCOMPARE(after.copy(0, 0, 200, 50), before.copy(0, 0, 200, 50));
    QCOMPARE(after.copy(0, 56, 200, 104), before.copy(0, 56, 200, 104));
}

// ---------------------------------------------------------------------------------
// Picture button

void TestPlatform::glyphCornerColourIsTransparent()
{
    Form form;
    form.resize(200, 100);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 150, 70);
    button->setMargin(6);
    QVERIFY(testkit::showAndActivate(form));
    // This picture of the button without a glyph must be taken before setGlyph. It is the
    // reference for the see-through pixels, which have to show exactly what the face showed there
    // before and not merely something other than green.
    const QImage bare = testkit::screen(button);

    // Bottom-left pixel green: every green pixel is see-through, even the top-right
    // one; blue and white are shown.
    const QImage glyph =
        picture({12, 10}, clGreen, {{{0, 0}, clWhite}, {{4, 4}, clBlue}, {{5, 4}, clBlue}});
    button->setGlyph(Bitmap(glyph, QStringLiteral("glyph")));
    const QImage face = testkit::screen(button);
    const QPoint at = button->glyphPos();
    // The glyph starts one pixel further in than the margin of 6. The samples after this are taken
    // relative to glyphPos, so they do not depend on how the glyph is placed from top to bottom.
    QCOMPARE(at.x(), 6 + 1);

    QVERIFY(testkit::sameColour(face.pixelColor(at + QPoint(4, 4)), clBlue));
    QVERIFY(testkit::sameColour(face.pixelColor(at + QPoint(5, 4)), clBlue));
    QVERIFY(testkit::sameColour(face.pixelColor(at), clWhite));
    QCOMPARE(testkit::countColour(face, face.rect(), clGreen), 0);
    QCOMPARE(face.pixelColor(at + QPoint(11, 0)), bare.pixelColor(at + QPoint(11, 0)));
    QCOMPARE(face.pixelColor(at + QPoint(0, 9)), bare.pixelColor(at + QPoint(0, 9)));
    // A green pixel in the middle of the glyph, next to the blue ones, is compared as well.
    // Transparency goes by colour over the whole picture and not just along its edge.
    QCOMPARE(face.pixelColor(at + QPoint(6, 5)), bare.pixelColor(at + QPoint(6, 5)));
}

void TestPlatform::faceRepaintClearsPaintBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<bool>("traceKept");

    QTest::newRow("same caption again: nothing") << "same caption" << 0 << true;
    QTest::newRow("new caption: repaint") << "new caption" << 1 << false;
    QTest::newRow("glyph set: repaint") << "glyph" << 1 << false;
    // A left click repaints the face twice, once as it goes down and once as it comes up. The
    // right click and the click on the paint box do not press the button, so they leave the face
    // and the trace alone.
    QTest::newRow("left click: pressed and released") << "left click" << 2 << false;
    QTest::newRow("right click: not pressed") << "right click" << 0 << true;
    QTest::newRow("click on the paint box: not pressed") << "click box" << 0 << true;
}

// A paint box lying on a button loses its drawing whenever the button paints its face, and keeps
// it when nothing is repainted. Each row does one action and then checks three things together:
// the number of repaints, the box's trace and what the screen shows.
void TestPlatform::faceRepaintClearsPaintBoxes()
{
    QFETCH(QString, action);
    QFETCH(int, repaints);
    QFETCH(bool, traceKept);

    Form form;
    form.resize(220, 140);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 200, 120);
    button->setCaption(QStringLiteral("Go"));
    auto* box = new PaintBox(button);
    box->setGeometry(100, 10, 90, 90);
    int clicks = 0;
    button->mouse.onClick = [&](QObject*) { ++clicks; };
    QVERIFY(testkit::showAndActivate(form));

    box->canvas()->pen.color = clRed;
    box->canvas()->pen.width = 4;
    box->canvas()->Ellipse(40, 40, 41, 41);
    // The box lies at (100, 10) on the button, so its dot at (40, 40) appears at the button's
    // (140, 50). Seeing the dot before the action makes its later absence meaningful.
    QVERIFY(testkit::isRed(testkit::screenPixel(button, {140, 50})));
    // Showing the form may already have painted the face, so the counter is read here and the
    // difference is compared afterwards.
    const int before = button->faceRepaints();

    if (action == "same caption")
        button->setCaption(QStringLiteral("Go"));
    else if (action == "new caption")
        button->setCaption(QStringLiteral("Stop"));
    else if (action == "glyph")
        button->setGlyph(Bitmap(picture({8, 8}, clWhite), QStringLiteral("g")));
    else if (action == "left click")
        testkit::click(button, {20, 20});
    else if (action == "right click")
        testkit::click(button, {20, 20}, Qt::RightButton);
    else if (action == "click box")
        testkit::click(box, {10, 10});

    QCOMPARE(button->faceRepaints() - before, repaints);
    QCOMPARE(button->isDown(), false);
    QCOMPARE(clicks, action == "left click" ? 1 : 0);
    QCOMPARE(box->trace().isEmpty(), !traceKept);
    QCOMPARE(testkit::isRed(box->trace().pixel(40, 40)), traceKept);
    QCOMPARE(testkit::isRed(testkit::screenPixel(button, {140, 50})), traceKept);
}

void TestPlatform::buttonMouseClicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("downs");

    QTest::newRow("left click") << "click" << 1 << QStringList{"L"};
    // The picture button differs here from labels, windows and speed buttons, where the second
    // press of a double click becomes a double click. On this button two quick clicks are two full
    // clicks with two mouse-downs.
    QTest::newRow("two quick clicks are two clicks") << "double" << 2 << QStringList{"L", "L"};
    QTest::newRow("released off the button: no click") << "drag-off" << 0 << QStringList{"L"};
    QTest::newRow("right button: mouse-down, no click") << "right" << 0 << QStringList{"R"};
}

void TestPlatform::buttonMouseClicks()
{
    QFETCH(QString, gesture);
    QFETCH(int, clicks);
    QFETCH(QStringList, downs);

    Form form;
    form.resize(220, 140);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 120, 60);
    button->setCaption(QStringLiteral("Go"));
    int clicked = 0;
    QStringList downSeen;
    bool downBeforePress = false;
    button->mouse.onClick = [&](QObject*) { ++clicked; };
    // The handler notes whether the face was still up at the moment it ran. The flag starts as
    // false, so the check at the end also fails if the handler was never called.
    button->mouse.onMouseDown = [&](QObject*, MouseButton b, ShiftState, int, int) {
        downSeen << buttonName(b);
        downBeforePress = !button->isDown();
    };
    QVERIFY(testkit::showAndActivate(form));

    const QPoint inside(30, 30);
    if (gesture == "click") {
        testkit::click(button, inside);
    } else if (gesture == "double") {
        testkit::doubleClick(button, inside);
    } else if (gesture == "drag-off") {
        testkit::press(button, inside);
        QVERIFY(button->isDown());
        // The button covers columns 10 to 129 and rows 10 to 69 of the window, so a release at
        // (180, 120) is clearly outside. The face must come up again even though no click follows.
        testkit::release(&form, {180, 120});
    } else {
        testkit::press(button, inside, Qt::RightButton);
        QVERIFY(!button->isDown());
        testkit::release(button, inside, Qt::RightButton);
    }
    QCOMPARE(clicked, clicks);
    QCOMPARE(downSeen, downs);
    QVERIFY2(downBeforePress, "the mouse-down handler runs before the face goes down");
    QVERIFY(!button->isDown());
}

void TestPlatform::buttonKeyboard_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    // This column separates the space bar, which holds the face down and clicks on release, from
    // the keys that click at once and never move the face. The test uses it for the state while
    // the key is held, for the moment of the click and for the repaint count.
    QTest::addColumn<bool>("pressesFace");

    const Qt::KeyboardModifiers none;
    QTest::newRow("space presses, clicks on release") << "Go" << Qt::Key_Space << none << 1 << true;
    QTest::newRow("return clicks without pressing") << "Go" << Qt::Key_Return << none << 1 << false;
    QTest::newRow("keypad enter clicks")
        << "Go" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1 << false;
    QTest::newRow("accelerator letter") << "&Démarrer!" << Qt::Key_D << none << 1 << false;
    QTest::newRow("accelerator letter with Alt")
        << "&Démarrer!" << Qt::Key_D << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << false;
    QTest::newRow("accelerator in the middle") << "Dé&marrer" << Qt::Key_M << none << 1 << false;
    // The letter that counts is the one after the ampersand and not the first of the caption. In
    // this row M would click and D must not.
    QTest::newRow("first letter without &: nothing")
        << "Dé&marrer" << Qt::Key_D << none << 0 << false;
    QTest::newRow("no accelerator: nothing") << "  Cliquez !" << Qt::Key_C << none << 0 << false;
    QTest::newRow("&& is a plain ampersand") << "A && B" << Qt::Key_B << none << 0 << false;
    QTest::newRow("accelerator with Ctrl: nothing")
        << "&Démarrer!" << Qt::Key_D << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false;
}

void TestPlatform::buttonKeyboard()
{
    QFETCH(QString, caption);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QFETCH(bool, pressesFace);

    Form form;
    form.resize(220, 140);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 120, 60);
    button->setCaption(caption);
    int clicked = 0;
    button->mouse.onClick = [&](QObject*) { ++clicked; };
    // Focus is requested before the window is active, and a window becomes active asynchronously,
    // so the test polls for it. Keys sent too early would go to no button and the rows expecting a
    // click would fail.
    button->setFocus();
    QVERIFY(testkit::showAndActivate(form));
    QTRY_VERIFY(button->hasFocus());
    const int before = button->faceRepaints();

    QTest::keyPress(testkit::windowOf(button), key, modifiers);
    QCOMPARE(button->isDown(), pressesFace);
    // While the space bar is still down no click may have been counted. For the other keys the
    // click must already be there, and the release afterwards must not add a second one.
    QCOMPARE(clicked, pressesFace ? 0 : clicks);
    QTest::keyRelease(testkit::windowOf(button), key, modifiers);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked, clicks);
    // The space bar costs two repaints, down and up. The other keys cost none, which matters for
    // drawings on the button because a repaint of the face clears them.
    QCOMPARE(button->faceRepaints() - before, pressesFace ? 2 : 0);
}

// ---------------------------------------------------------------------------------
// Timer

void TestPlatform::disabledTimerDeliversNothing()
{
    Timer timer;
    int count = 0;
    timer.onTimer = [&](QObject* sender) {
        QCOMPARE(sender, &timer);
        ++count;
    };
    // A new timer is enabled with an interval of 1000, so code that wants a silent timer has to
    // switch it off itself.
    QVERIFY(timer.enabled());
    QCOMPARE(timer.interval(), 1000);
    timer.setEnabled(false);
    QVERIFY(!timer.tick());
    // While the timer is disabled, tick returns false and the handler is not called. The helper
    // ticks asks three times here and counts the calls that were delivered.
    QCOMPARE(testkit::ticks(&timer, 3), 0);
    QCOMPARE(count, 0);

    timer.setEnabled(true);
    QVERIFY(timer.tick());
    QCOMPARE(count, 1);

    // A handler that switches its timer off ends the ticks.
    timer.onTimer = [&](QObject*) {
        // The count already stands at 1 from the single tick before. The first of the five
        // requested ticks raises it to 2, the second raises it to 3 and switches the timer off,
        // and the other three deliver nothing, so the helper reports 2.
        if (++count == 3)
            timer.setEnabled(false);
    };
    QCOMPARE(testkit::ticks(&timer, 5), 2);
    QCOMPARE(count, 3);
    QVERIFY(!timer.enabled());
}

void TestPlatform::enabledTimerTicksFromEventLoop()
{
    Timer timer;
    // The timer starts out enabled, so it is switched off before the handler and the interval are
    // set. Setting the interval of a disabled timer must not start it.
    timer.setEnabled(false);
    int count = 0;
    timer.onTimer = [&](QObject*) { ++count; };
    timer.setInterval(5);
    QCoreApplication::processEvents();
    QCOMPARE(count, 0);

    timer.setEnabled(true);
    // The polling macro runs the event loop, and that is what delivers these ticks: nothing in
    // this part calls tick itself. Waiting for at least three shows that the timer repeats and
    // does not fire just once.
    QTRY_VERIFY(count >= 3);

    // Switched off from its own handler.
    timer.onTimer = [&](QObject*) {
        ++count;
        timer.setEnabled(false);
    };
    QTRY_VERIFY(!timer.enabled());
    QVERIFY(!timer.tick());
}

// ---------------------------------------------------------------------------------
// Shapes, and the canvas text at a size in points

namespace {

// A lime window with one shape on it, so that what the shape leaves uncovered shows.
struct ShapeSheet {
    // The form is the parent of the shape and deletes it, so the pointer must not be deleted
    // separately. The test that changes colours after showing the window goes through this
    // pointer.
    Form form;
    Shape* shape = nullptr;

    ShapeSheet(Shape::ShapeType type, QRect bounds, int penWidth = 1)
    {
        form.resize(240, 160);
        form.setColor(clLime);
        shape = new Shape(&form);
        shape->setGeometry(bounds);
        shape->setShape(type);
        shape->setPenColor(clRed);
        shape->setPenWidth(penWidth);
        shape->setBrushColor(clBlue);
    }
};

} // namespace

void TestPlatform::shapeFigureBox_data()
{
    QTest::addColumn<Shape::ShapeType>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("box");

    // A circle or square takes the shorter side as its size and shares the rest out evenly. For
    // 370 x 320 the side is 320 and the left edge (370 - 320) / 2 = 25. For 41 x 40 the single
    // spare column gives 1 / 2 = 0, so the figure stays at the left.
    QTest::newRow("circle, wide bounds: square centred across")
        << Shape::stCircle << QSize(370, 320) << 1 << QRect(25, 0, 320, 320);
    QTest::newRow("circle, tall bounds: square centred down")
        << Shape::stCircle << QSize(60, 101) << 1 << QRect(0, 20, 60, 60);
    QTest::newRow("circle, odd difference: rounded down")
        << Shape::stCircle << QSize(41, 40) << 1 << QRect(0, 0, 40, 40);
    // A pen of 3 first takes one pixel off each side, leaving 78 x 48 at (1, 1). The square of 48
    // is then centred in the 78 columns, so it starts at 1 + (78 - 48) / 2 = 16.
    QTest::newRow("square, pen 3: inside by one pixel")
        << Shape::stSquare << QSize(80, 50) << 3 << QRect(16, 1, 48, 48);
    QTest::newRow("rectangle: the bounds")
        << Shape::stRectangle << QSize(56, 317) << 1 << QRect(0, 0, 56, 317);
    QTest::newRow("ellipse, pen 3: the bounds less the pen")
        << Shape::stEllipse << QSize(50, 30) << 3 << QRect(1, 1, 48, 28);
}

void TestPlatform::shapeFigureBox()
{
    QFETCH(Shape::ShapeType, type);
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(QRect, box);

    // The shape has no parent and is never shown. The box follows from the size, the kind of
    // figure and the pen alone, so no window is needed for it.
    Shape shape;
    shape.resize(size);
    shape.setShape(type);
    shape.setPenWidth(penWidth);
    QCOMPARE(shape.figureBox(), box);
}

void TestPlatform::shapePaintsPenAndBrush_data()
{
    QTest::addColumn<Shape::ShapeType>("type");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QList<QPoint>>("pen");
    QTest::addColumn<QList<QPoint>>("brush");
    QTest::addColumn<QList<QPoint>>("window");

    // Shapes at (20, 10), 100 x 60; points in the window's coordinates.
    QTest::newRow("rectangle, pen 1: outline on the edge pixels")
        << Shape::stRectangle << 1 << QList<QPoint>{{20, 10}, {119, 69}, {60, 10}, {119, 40}}
        << QList<QPoint>{{21, 11}, {118, 68}, {70, 40}}
        << QList<QPoint>{{19, 10}, {120, 40}, {60, 70}};
    QTest::newRow("rectangle, pen 3: three pixels of outline")
        << Shape::stRectangle << 3 << QList<QPoint>{{20, 10}, {22, 12}, {117, 67}, {119, 69}}
        << QList<QPoint>{{23, 13}, {116, 66}} << QList<QPoint>{{19, 10}, {120, 69}};
    // The circle of diameter 60 in the box (40, 10)-(100, 70), centre (70, 40).
    QTest::newRow("circle, pen 1: in the centred square")
        << Shape::stCircle << 1 << QList<QPoint>{{40, 40}, {99, 40}, {70, 10}, {70, 69}}
        << QList<QPoint>{{41, 40}, {98, 40}, {70, 40}, {70, 11}}
        << QList<QPoint>{{39, 40}, {100, 40}, {21, 11}, {118, 68}, {45, 14}};
    QTest::newRow("ellipse, pen 1: over the bounds")
        << Shape::stEllipse << 1 << QList<QPoint>{{20, 40}, {119, 40}, {70, 10}, {70, 69}}
        << QList<QPoint>{{21, 40}, {70, 40}} << QList<QPoint>{{19, 40}, {21, 11}, {118, 68}};
}

void TestPlatform::shapePaintsPenAndBrush()
{
    QFETCH(Shape::ShapeType, type);
    QFETCH(int, penWidth);
    QFETCH(QList<QPoint>, pen);
    QFETCH(QList<QPoint>, brush);
    QFETCH(QList<QPoint>, window);

    ShapeSheet sheet(type, QRect(20, 10, 100, 60), penWidth);
    QVERIFY(testkit::showAndActivate(sheet.form));
    const QImage shown = testkit::screen(&sheet.form);
    // The macro inside leaves just the lambda when a point is wrong, so the other lists are still
    // checked and the row is marked as failed all the same. The message names the point and both
    // colours because the lists would otherwise not tell which point it was.
    const auto check = [&](const QList<QPoint>& points, const QColor& colour) {
        for (const QPoint& p : points)
            QVERIFY2(testkit::sameColour(shown.pixelColor(p), colour),
                     qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(shown.pixelColor(p).name(), colour.name())));
    };
    check(pen, clRed);
    check(brush, clBlue);
    check(window, clLime);

    // Changing the colours repaints the figure.
    sheet.shape->setBrushColor(clWhite);
    sheet.shape->setPenColor(clBlack);
    const QImage again = testkit::screen(&sheet.form);
    QVERIFY(testkit::sameColour(again.pixelColor(brush.first()), clWhite));
    QVERIFY(testkit::sameColour(again.pixelColor(pen.first()), clBlack));
    QCOMPARE(testkit::countColour(again, again.rect(), clBlue), 0);
}

void TestPlatform::shapeTakesClicksOverItsBounds()
{
    MouseSheet sheet;
    auto* shape = new Shape(&sheet.form);
    shape->setShape(Shape::stCircle);
    shape->setGeometry(150, 100, 80, 40);
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    // On the circle, and in a corner of the bounds outside it: the shape takes the
    // click and has no handler for it.
    testkit::click(shape, {40, 20});
    // The circle has a diameter of 40 in bounds 80 wide, so it lies in columns 20 to 59 of the
    // shape. The point (2, 2) is outside it but still within the bounds, and it is the bounds that
    // decide who gets the click.
    testkit::click(shape, {2, 2});
    testkit::doubleClick(shape, {40, 20});
    QCOMPARE(sheet.log, QStringList());

    // Bound, it raises its own handler, wherever in its bounds.
    shape->mouse.onClick = [&](QObject* sender) {
        QCOMPARE(sender, shape);
        sheet.log << QStringLiteral("shape:click");
    };
    testkit::click(shape, {2, 2});
    QCOMPARE(sheet.log, QStringList{"shape:click"});

    // Hidden, it lets the window have the click.
    shape->hide();
    // The shape stood at (150, 100), so (190, 120) is the very spot that was the shape's (40, 20).
    // The log still holds the earlier shape entry, and the window's three entries must follow it.
    testkit::click(&sheet.form, {190, 120});
    QCOMPARE(sheet.log, (QStringList{"shape:click", "form:down(L)", "form:click", "form:up(L)"}));
}

void TestPlatform::shapeLiesBelowTraceAndIsCutByWindowEdge()
{
    // A white circle whose square reaches 20 pixels below the window's bottom edge.
    ShapeSheet sheet(Shape::stCircle, QRect(60, 40, 120, 140));
    sheet.shape->setBrushColor(clWhite);
    sheet.shape->setPenColor(clBlack);
    QVERIFY(testkit::showAndActivate(sheet.form));
    // The shape is 120 x 140, so the circle of 120 starts (140 - 120) / 2 = 10 rows down, at row
    // 50 of the window. It would reach to row 169, while the window ends at row 159.
    QCOMPARE(sheet.shape->figureBox().translated(sheet.shape->pos()), QRect(60, 50, 120, 120));

    // The last row of the window still crosses the disc: the circle is cut off,
    // not squeezed into the window.
    QImage shown = testkit::screen(&sheet.form);
    // In row 159 the circle still spans roughly columns 86 to 154 around its middle at 120. Column
    // 120 is therefore white and column 62 shows the window. A circle squeezed into the window
    // would have its lower tip there instead of a wide cut.
    QVERIFY(testkit::sameColour(shown.pixelColor(120, 159), clWhite));
    QVERIFY(testkit::sameColour(shown.pixelColor(62, 159), clLime));

    // The window's drawings lie over the shape and go with a repaint of the window.
    Canvas* canvas = sheet.form.canvas();
    canvas->pen.color = clFuchsia;
    canvas->brush.color = clFuchsia;
    canvas->Ellipse(100, 100, 140, 140);
    shown = testkit::screen(&sheet.form);
    QVERIFY(testkit::sameColour(shown.pixelColor(120, 120), clFuchsia));
    sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.form));
    shown = testkit::screen(&sheet.form);
    QVERIFY(testkit::sameColour(shown.pixelColor(120, 120), clWhite));
}

void TestPlatform::textOutAtPointSizeKeepsSurfaceFace_data()
{
    QTest::addColumn<bool>("bold");

    QTest::newRow("bold window face") << true;
    QTest::newRow("regular window face") << false;
}

void TestPlatform::textOutAtPointSizeKeepsSurfaceFace()
{
    QFETCH(bool, bold);

    Form form;
    form.resize(200, 100);
    form.setFontFace(QStringLiteral("MS Sans Serif"));
    form.setFontHeight(11);
    form.setFontBold(bold);
    Canvas* canvas = form.canvas();
    canvas->brush.color = clWhite;
    // The font height of the window is in pixels and this size is in points. 12 x 96 / 72 = 16,
    // and the test expects the canvas to take only the size from here and the face and weight from
    // the window.
    canvas->font.size = 12;
    canvas->TextOut(20, 30, QStringLiteral("B"));

    // 12 points at 96 pixels per inch are 16 pixels, in the window's face and weight.
    QFont expected = form.font();
    expected.setPixelSize(16);
    QCOMPARE(QFontInfo(expected).bold(), bold);
    const QFontMetrics metrics(expected);
    QCOMPARE(canvas->penPos(), QPoint(20 + metrics.horizontalAdvance(QStringLiteral("B")), 30));
    // The pen position is the evidence for the weight used, and that works only if bold and
    // regular letters differ in width. This check makes sure they do for the font that is really
    // installed.
    QFont other = expected;
    other.setBold(!bold);
    QVERIFY(QFontMetrics(other).horizontalAdvance(QStringLiteral("B"))
            != metrics.horizontalAdvance(QStringLiteral("B")));
    // The cell is opaque white, as high as the face's line.
    const QRect cell(20, 30, metrics.horizontalAdvance(QStringLiteral("B")), metrics.height());
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            QVERIFY(!testkit::isTransparent(form.trace().pixel(x, y)));
    QVERIFY(testkit::isTransparent(form.trace().pixel(cell.left(), cell.bottom() + 1)));
    QVERIFY(testkit::countColour(form.trace(), cell, clBlack) > 0);
}

void TestPlatform::editBoxHidesDrawingsOverItsWholeRectangle()
{
    // Drawn before and after the box is shown: a blue band across it shows beside
    // it, never over it, corners included.
    Form form;
    form.resize(200, 100);
    auto* edit = new Edit(&form);
    edit->setGeometry(40, 30, 41, 21);
    // The edit box is hidden at first so that the band can be drawn across its place. Once shown
    // it covers columns 40 to 80 and rows 30 to 50, and the samples at 39 and 81 are the columns
    // directly beside it.
    edit->hide();
    QVERIFY(testkit::showAndActivate(form));
    Canvas* canvas = form.canvas();
    canvas->pen.color = clBlue;
    canvas->brush.color = clBlue;
    canvas->Ellipse(0, 20, 200, 62);
    edit->show();
    QImage shown = testkit::screen(&form);
    QCOMPARE(testkit::countColour(shown, edit->geometry(), clBlue), 0);
    QVERIFY(testkit::sameColour(shown.pixelColor(39, 40), clBlue));
    QVERIFY(testkit::sameColour(shown.pixelColor(81, 40), clBlue));
    canvas->Ellipse(10, 25, 190, 57);
    shown = testkit::screen(&form);
    QCOMPARE(testkit::countColour(shown, edit->geometry(), clBlue), 0);
}

// ---------------------------------------------------------------------------------
// Edit boxes, hints over them, and a press whose handler hides the window

namespace {

// A window with one edit box on it, at (20, 30), 200 x 21.
struct EditSheet {
    // The form owns the edit box and deletes it with itself. Its face and height are set before
    // the box is made, so texts in the box are laid out in a known size and not in the default of
    // the machine.
    Form form;
    Edit* edit = nullptr;

    EditSheet()
    {
        form.resize(260, 120);
        form.setFontFace(QStringLiteral("MS Sans Serif"));
        form.setFontHeight(11);
        edit = new Edit(&form);
        edit->setGeometry(20, 30, 200, 21);
    }
};

} // namespace

void TestPlatform::editNarrowsTextThatJustOverflows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("narrowed");

    // A line laid out for a narrower face than its stand-in: a few pixels too wide.
    QTest::newRow("just too wide")
        << QStringLiteral("On a représenté un pôle et un point de l'équateur") << 241 << true;
    QTest::newRow("fits as it is") << QStringLiteral("On a représenté un pôle") << 241 << false;
}

void TestPlatform::editNarrowsTextThatJustOverflows()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, narrowed);

    EditSheet sheet;
    sheet.form.resize(width + 40, 120);
    Edit* edit = sheet.edit;
    edit->resize(width, 21);
    edit->setColor(clBlue);
    edit->setFontColor(clWhite);
    edit->setText(text);
    QVERIFY(testkit::showAndActivate(sheet.form));
    QCOMPARE(edit->text(), text);
    const int stretch = edit->lineEdit()->font().stretch();
    // A stretch of 0 is Qt's value for none requested and 100 is normal width, so narrowed text is
    // anything strictly between the two.
    QCOMPARE(stretch > 0 && stretch < 100, narrowed);

    // The whole line shows: however far the white ink goes, the last columns inside
    // the border are still the box's blue.
    const QImage box = testkit::screen(edit);
    // The scan skips two pixels of border on every side, whose light colours would pass for ink.
    // White ink on blue is recognised by its red part. Columns are taken from left to right, so
    // the last assignment leaves the rightmost inked column.
    int lastInk = -1;
    for (int x = 0; x < box.width(); ++x)
        for (int y = 2; y < box.height() - 2; ++y)
            if (box.pixelColor(x, y).red() > 128 && x > 1 && x < box.width() - 2)
                lastInk = x; // white text, smoothed, on the blue box
    QVERIFY(lastInk > 0);
    const int innerRight = box.width() - 3;
    // For a box 241 wide the last column inside the border is 238, and the ink must end at 236 or
    // before. The narrowed row must also reach past column 221, so the text is squeezed no more
    // than it takes to fit.
    QVERIFY2(lastInk < innerRight - 1, qPrintable(QStringLiteral("ink up to %1").arg(lastInk)));
    if (narrowed)
        QVERIFY2(lastInk > width - 20, qPrintable(QStringLiteral("ink up to %1").arg(lastInk)));
}

void TestPlatform::editShowsTextInsideSunkenBorder_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("white on blue") << clBlue << clWhite;
    // An invalid colour stands for not set: the setters are skipped, and the test then expects
    // white for the box and the palette's text colour for the ink.
    QTest::newRow("colours not set: black on white") << QColor() << QColor();
}

void TestPlatform::editShowsTextInsideSunkenBorder()
{
    QFETCH(QColor, background);
    QFETCH(QColor, ink);

    EditSheet sheet;
    Edit* edit = sheet.edit;
    if (background.isValid())
        edit->setColor(background);
    if (ink.isValid())
        edit->setFontColor(ink);
    const QColor fill = background.isValid() ? background : clWhite;
    const QColor text = ink.isValid() ? ink : QColor(edit->palette().color(QPalette::Text));
    // Long enough to run past the right edge: the start of it must show.
    edit->setText(QStringLiteral("Il était une fois un texte bien plus long que sa boîte"));
    QVERIFY(testkit::showAndActivate(sheet.form));
    QCOMPARE(edit->text(),
             QStringLiteral("Il était une fois un texte bien plus long que sa boîte"));
    // The text is longer than the box, and a line edit scrolls to keep its caret in view. With the
    // caret at the start the beginning of the text shows and the end is cut off.
    QCOMPARE(edit->lineEdit()->cursorPosition(), 0);
    // The window's face reaches the text.
    QCOMPARE(QFontInfo(edit->lineEdit()->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(edit->lineEdit()->font()).pixelSize(), 11);

    const QImage box = testkit::screen(edit);
    QCOMPARE(box.size(), QSize(200, 21));
    const QPalette& colours = edit->palette();
    // Two rings: shadow and dark shadow above and on the left, light and face below
    // and on the right.
    QVERIFY(testkit::sameColour(box.pixelColor(100, 0), colours.color(QPalette::Dark)));
    QVERIFY(testkit::sameColour(box.pixelColor(0, 10), colours.color(QPalette::Dark)));
    QVERIFY(testkit::sameColour(box.pixelColor(100, 1), colours.color(QPalette::Shadow)));
    QVERIFY(testkit::sameColour(box.pixelColor(1, 10), colours.color(QPalette::Shadow)));
    QVERIFY(testkit::sameColour(box.pixelColor(100, 20), colours.color(QPalette::Light)));
    QVERIFY(testkit::sameColour(box.pixelColor(199, 10), colours.color(QPalette::Light)));
    QVERIFY(testkit::sameColour(box.pixelColor(100, 19), colours.color(QPalette::Button)));
    QVERIFY(testkit::sameColour(box.pixelColor(198, 10), colours.color(QPalette::Button)));

    // Inside: the box's colour, and the text in the font colour from its first
    // columns to the far end.
    const QRect inside(2, 2, 196, 17);
    QVERIFY(testkit::countColour(box, inside, fill) > inside.width() * inside.height() / 2);
    // A pixel counts as ink when its grey value is nearer to the text colour than to the box's
    // colour. Smoothed edges are thus sorted to one side or the other, and the same lambda works
    // for both rows of the table.
    auto inkIn = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = box.pixelColor(x, y);
                const int towardsInk = std::abs(qGray(c.rgb()) - qGray(text.rgb()));
                const int towardsFill = std::abs(qGray(c.rgb()) - qGray(fill.rgb()));
                n += towardsInk < towardsFill ? 1 : 0;
            }
        return n;
    };
    // There must be ink in the first eight columns and in the last eighteen, so the text starts at
    // the left edge and runs on until the border cuts it. The two top rows must be free of ink,
    // which shows that the line is not pushed up against the border.
    QVERIFY(inkIn(QRect(2, 2, 8, 17)) > 3);
    QVERIFY(inkIn(QRect(180, 2, 18, 17)) > 3);
    QCOMPARE(inkIn(QRect(2, 2, 196, 2)), 0);
}

void TestPlatform::editTakesKeysAndTabOrder()
{
    EditSheet sheet;
    auto* hidden = new Edit(&sheet.form);
    hidden->setGeometry(20, 60, 100, 21);
    hidden->hide();
    auto* last = new Edit(&sheet.form);
    last->setGeometry(20, 90, 100, 21);
    sheet.edit->setText(QStringLiteral("ab"));
    QVERIFY(testkit::showAndActivate(sheet.form));

    // A click puts the caret in the box; keys then edit its text.
    testkit::click(sheet.edit, {150, 10});
    QTRY_VERIFY(sheet.edit->lineEdit()->hasFocus());
    // The End key fixes the caret behind the last letter wherever the click put it. The text then
    // goes from ab to abc, by two deletions back to a, and with the x to ax.
    testkit::key(sheet.edit, Qt::Key_End);
    testkit::key(sheet.edit, Qt::Key_C);
    testkit::key(sheet.edit, Qt::Key_Backspace);
    testkit::key(sheet.edit, Qt::Key_Backspace);
    testkit::key(sheet.edit, Qt::Key_X);
    QCOMPARE(sheet.edit->text(), QStringLiteral("ax"));

    // Tab goes on in the order the boxes were made, passing over the hidden one.
    testkit::key(sheet.edit, Qt::Key_Tab);
    QTRY_VERIFY(last->lineEdit()->hasFocus());
    // From the last box Tab goes round to the first again. The hidden box in between is passed
    // over on the way, and the final check confirms that it does not hold the focus.
    testkit::key(sheet.edit, Qt::Key_Tab);
    QTRY_VERIFY(sheet.edit->lineEdit()->hasFocus());
    QVERIFY(!hidden->lineEdit()->hasFocus());
}

void TestPlatform::editLiesAboveTraceAndTakesItWhenHidden()
{
    EditSheet sheet;
    Edit* edit = sheet.edit;
    edit->setColor(clWhite);
    QVERIFY(testkit::showAndActivate(sheet.form));
    // A red band across the box and beyond it on both sides.
    Canvas* canvas = sheet.form.canvas();
    canvas->pen.color = clRed;
    canvas->brush.color = clRed;
    canvas->Ellipse(0, 32, 260, 48);
    const QRect area = edit->geometry();
    // Both numbers are taken from the window's trace and not from the screen. The trace also keeps
    // what is drawn beneath the box, so the part covered by it can be counted.
    const int redUnder = testkit::countColour(sheet.form.trace(), area, clRed);
    const int redBeside =
        testkit::countColour(sheet.form.trace(), sheet.form.rect(), clRed) - redUnder;
    QVERIFY(redUnder > 0 && redBeside > 0);
    // The box covers the band; the window shows it on either side.
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), 0);
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, {10, 40})));

    // Hidden, the box leaves the window repainted there: the band has a gap.
    edit->hide();
    QCOMPARE(testkit::countColour(sheet.form.trace(), area, clRed), 0);
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), 0);
    // The red beside the box must be the same number of pixels as before, so hiding the box clears
    // exactly its own rectangle from the trace and nothing next to it.
    QCOMPARE(testkit::countColour(sheet.form.trace(), sheet.form.rect(), clRed), redBeside);
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, {10, 40})));

    // Drawn while it is hidden, the band shows there; shown again, the box covers
    // it and hidden once more takes it away.
    canvas->Ellipse(0, 32, 260, 48);
    // The same ellipse is drawn again, so the count must return to the first value exactly, this
    // time on the screen as well. Showing the box covers the band without removing it from the
    // trace, and hiding it is what removes it.
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), redUnder);
    edit->show();
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), 0);
    QCOMPARE(testkit::countColour(sheet.form.trace(), area, clRed), redUnder);
    edit->hide();
    QCOMPARE(testkit::countColour(sheet.form.trace(), area, clRed), 0);
}

void TestPlatform::hintOverEdit_data()
{
    QTest::addColumn<QString>("ownHint");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no hint of its own: the window's") << ""
                                                      << "pôle";
    QTest::newRow("a hint of its own: that one") << "la boîte"
                                                 << "la boîte";
}

void TestPlatform::hintOverEdit()
{
    QFETCH(QString, ownHint);
    QFETCH(QString, expected);

    EditSheet sheet;
    sheet.form.setHint(QStringLiteral("pôle"));
    sheet.form.setShowHint(true);
    if (!ownHint.isEmpty()) {
        sheet.edit->setHint(ownHint);
        sheet.edit->setShowHint(true);
    }
    QVERIFY(testkit::showAndActivate(sheet.form));
    QToolTip::hideText();
    // The pointer comes to rest on the box; the hint is asked for after a pause.
    QWindow* window = testkit::windowOf(&sheet.form);
    // This test moves the pointer and lets Qt ask for the hint itself, where the earlier hint test
    // sends the request directly. The two positions differ by one pixel, so the second call is a
    // real movement wherever the pointer was before.
    QTest::mouseMove(window, testkit::inWindow(sheet.edit, {49, 10}));
    QTest::mouseMove(window, testkit::inWindow(sheet.edit, {50, 10}));
    QTRY_COMPARE(QToolTip::text(), expected);
    QToolTip::hideText();
}

void TestPlatform::releaseComesBackAfterHandlerHidesWindow_data()
{
    // The hider column names the handler that hides and shows the window, either the double click
    // or the mouse-down. The entry hidden and shown is written at the end of that handler, so its
    // place in the log shows that the release is delivered after the window was gone and back.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("hider");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("form: double click handler hides and shows the window")
        << "form"
        << "double"
        << "dbl" << QStringList{"form:down(L)",     "form:click",   "form:up(L)", "form:dbl",
                                "hidden and shown", "form:down(L)", "form:up(L)"};
    QTest::newRow("label: double click handler hides and shows the window")
        << "label"
        << "double"
        << "dbl" << QStringList{"label:down(L)",    "label:click",   "label:up(L)", "label:dbl",
                                "hidden and shown", "label:down(L)", "label:up(L)"};
    QTest::newRow("form: right mouse-down handler hides and shows the window")
        << "form"
        << "right"
        << "down" << QStringList{"form:down(R)", "hidden and shown", "form:up(R)"};
    QTest::newRow("form: left mouse-down handler hides and shows the window")
        << "form"
        << "click"
        << "down" << QStringList{"form:down(L)", "hidden and shown", "form:click", "form:up(L)"};
}

void TestPlatform::releaseComesBackAfterHandlerHidesWindow()
{
    QFETCH(QString, target);
    QFETCH(QString, gesture);
    QFETCH(QString, hider);
    QFETCH(QStringList, expected);

    MouseSheet sheet;
    Control* control = target == "form" ? static_cast<Control*>(&sheet.form) : sheet.bound;
    const QPoint at = target == "form" ? sheet.background() : sheet.bound->rect().center();
    // The window is hidden while the mouse button is still held down, in the middle of delivering
    // the press. The release that follows must still reach the control that took the press.
    auto hideAndShow = [&] {
        sheet.form.hide();
        sheet.form.showForm();
        sheet.log << QStringLiteral("hidden and shown");
    };
    if (hider == "dbl") {
        // The logging handler is copied before the member is overwritten, and the new handler
        // holds that copy by value. Calling through the member instead would call the new handler
        // again and never end.
        const NotifyEvent logged = control->mouse.onDblClick;
        control->mouse.onDblClick = [=](QObject* sender) {
            logged(sender);
            hideAndShow();
        };
    } else {
        const MouseEvent logged = control->mouse.onMouseDown;
        control->mouse.onMouseDown = [=](QObject* sender, MouseButton b, ShiftState s, int x,
                                         int y) {
            logged(sender, b, s, x, y);
            hideAndShow();
        };
    }
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    if (gesture == "double")
        testkit::doubleClick(control, at);
    else
        testkit::click(control, at, gesture == "right" ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(sheet.log, expected);

    // The mouse is free again: the next click goes where it is made.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // The wrapped handler is still in place and would hide the window on the next press. Binding
    // the plain logging handlers again removes it, so the last two clicks test nothing but where
    // clicks go: none from the bare label, three entries from the window.
    sheet.listen(control, target);
    sheet.log.clear();
    testkit::click(sheet.bare, sheet.bare->rect().center());
    testkit::click(&sheet.form, sheet.background());
    QCOMPARE(sheet.log, (QStringList{"form:down(L)", "form:click", "form:up(L)"}));
}

// ---------------------------------------------------------------------------------
// Wide lines, key preview, forms shown when created, label colours set by a handler

void TestPlatform::wideLineHasRoundEndsLikeADot_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("covered");
    QTest::addColumn<int>("count");

    // Width 2 sits on the pixel corners: the rows above and on the line, one more
    // column before its start; both ends are drawn.
    QTest::newRow("width 2, left to right")
        << 2 << QPoint(10, 20) << QPoint(16, 20) << QRect(QPoint(9, 19), QPoint(16, 20)) << 16;
    QTest::newRow("width 2, right to left")
        << 2 << QPoint(16, 20) << QPoint(10, 20) << QRect(QPoint(9, 19), QPoint(16, 20)) << 16;
    QTest::newRow("width 2, vertical")
        << 2 << QPoint(30, 5) << QPoint(30, 12) << QRect(QPoint(29, 4), QPoint(30, 12)) << 18;
    // Width 3 is centred on the line's pixels, one more on each side.
    QTest::newRow("width 3, left to right")
        << 3 << QPoint(10, 20) << QPoint(16, 20) << QRect(QPoint(9, 19), QPoint(17, 21)) << 27;
}

void TestPlatform::wideLineHasRoundEndsLikeADot()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, covered);
    QFETCH(int, count);

    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->pen.width = width;
    canvas->pen.color = clRed;
    canvas->MoveTo(from.x(), from.y());
    canvas->LineTo(to.x(), to.y());
    QCOMPARE(canvas->penPos(), to);
    QCOMPARE(sheet.boundsOf(clRed), covered);
    QCOMPARE(sheet.pixelsOf(clRed).size(), count);

    // The same pen's dot on either end adds nothing: the line's ends are those dots.
    canvas->pen.color = clBlue;
    for (QPoint end : {from, to})
        canvas->Ellipse(end.x(), end.y(), end.x() + 1, end.y() + 1);
    // The blue dots paint over part of the red line, so the two colours are measured together. A
    // line that ended short of its dots would make the joint rectangle larger than the one
    // expected.
    QCOMPARE(sheet.boundsOf(clBlue) | sheet.boundsOf(clRed), covered);
}

void TestPlatform::keyPreview_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("swallow");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("typed");

    QTest::newRow("no preview: the edit box alone")
        << false << false << Qt::Key_X << QStringList() << "x";
    QTest::newRow("preview: the window first, then the edit box")
        << true << false << Qt::Key_X << QStringList{"down", "press:x", "up"} << "x";
    QTest::newRow("preview, key swallowed by the window")
        << true << true << Qt::Key_X << QStringList{"down", "up"} << "";
    // The edit box leaves F2 to its parents: with preview the window sees it once,
    // without it not at all, as it was not meant for the window.
    QTest::newRow("preview, a key the edit box passes on")
        << true << false << Qt::Key_F2 << QStringList{"down", "up"} << "";
    QTest::newRow("no preview, a key the edit box passes on")
        << false << false << Qt::Key_F2 << QStringList() << "";
}

void TestPlatform::keyPreview()
{
    QFETCH(bool, preview);
    QFETCH(bool, swallow);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, log);
    QFETCH(QString, typed);

    Form form;
    form.resize(200, 100);
    auto* edit = new Edit(&form);
    edit->setGeometry(10, 10, 100, 21);
    QStringList seen;
    // The key comes by reference so that the handler can change it, and setting it to 0 swallows
    // it: no press entry follows and the edit box gets no letter. The key going up is still
    // reported. The parameter hides the table's key of the same name.
    form.keys.onKeyDown = [&](QObject* sender, int& key, ShiftState) {
        QCOMPARE(sender, &form);
        seen << QStringLiteral("down");
        if (swallow)
            key = 0;
    };
    form.keys.onKeyPress = [&](QObject*, QChar& key) { seen << QStringLiteral("press:") + key; };
    form.keys.onKeyUp = [&](QObject*, int&, ShiftState) { seen << QStringLiteral("up"); };
    form.setKeyPreview(preview);
    QCOMPARE(form.keyPreview(), preview);
    QVERIFY(testkit::showAndActivate(form));
    edit->setFocus();
    QTRY_VERIFY(edit->lineEdit()->hasFocus());

    testkit::key(&form, key);
    QCOMPARE(seen, log);
    QCOMPARE(edit->text(), typed);

    // With nothing focused the key reaches the window itself, once.
    seen.clear();
    // Deleting the focused edit box leaves the window without a focused control, and the test
    // waits until Qt reports that. The key then belongs to the window itself, so all three
    // handlers run even in the rows without preview, unless the key is swallowed.
    delete edit;
    QTRY_COMPARE(QApplication::focusWidget(), nullptr);
    testkit::key(&form, Qt::Key_X);
    QCOMPARE(seen, swallow ? (QStringList{"down", "up"}) : (QStringList{"down", "press:x", "up"}));
}

void TestPlatform::formShownWhenCreated_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("layout says shown: visible once created") << true;
    QTest::newRow("default: hidden until the program shows it") << false;
}

void TestPlatform::formShownWhenCreated()
{
    QFETCH(bool, shown);
    Form form;
    QVERIFY(!form.shownWhenCreated());
    // Setting the property does not show the window by itself, which the next line checks. It
    // takes effect in finishCreation, so everything set between the two is in place before the
    // window first appears.
    form.setShownWhenCreated(shown);
    QVERIFY(!form.isVisible());
    form.finishCreation();
    QCOMPARE(form.isVisible(), shown);
}

void TestPlatform::labelColourSetByHandlerShowsUnderTrace()
{
    // A green label with a blue band drawn across it; a click turns it red.
    MouseSheet sheet;
    Label* label = sheet.bound;
    label->setColor(clGreen);
    label->mouse.onClick = [label](QObject*) { label->setColor(clRed); };
    QVERIFY(testkit::showAndActivate(sheet.form));
    Canvas* canvas = sheet.form.canvas();
    canvas->pen.color = clBlue;
    canvas->pen.width = 2;
    const int y = label->geometry().center().y();
    canvas->MoveTo(0, y);
    canvas->LineTo(239, y);
    // This spot is near the label's top right corner, away from the band, which is two pixels wide
    // and runs through the middle row. It shows the label's own colour before and after the click,
    // and in the same column the band is sampled afterwards.
    const QPoint clear = label->geometry().topLeft() + QPoint(label->width() - 2, 1);
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, clear), clGreen));

    testkit::click(label, label->rect().center());
    // A label that repaints itself leaves the window's trace alone, unlike a button or edit box
    // that is hidden, which takes the drawing beneath it away. That is why the band must still be
    // over the label in its new colour.
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, clear)));
    // The band stays over the label, where the label repainted, and beside it.
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {clear.x(), y}), clBlue));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {235, y}), clBlue));
    const QImage shown = testkit::screen(&sheet.form);
    QCOMPARE(testkit::countColour(shown, label->geometry(), clGreen), 0);
}

// ---------------------------------------------------------------------------------
// Speed button, open-file dialog, starting programs, deleting files

void TestPlatform::speedButtonMouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("left click") << "click" << QStringList{"down(L)", "click", "up(L)"};
    // A speed button follows the order of labels and windows, with one click and then a double
    // click. The picture button counts the same gesture as two clicks.
    QTest::newRow("double click: one click, then the double click")
        << "double" << QStringList{"down(L)", "click", "up(L)", "dbl", "down(L)", "up(L)"};
    QTest::newRow("released off the button: no click")
        << "drag-off" << QStringList{"down(L)", "up(L)"};
    QTest::newRow("right button: no click") << "right" << QStringList{"down(R)", "up(R)"};
}

void TestPlatform::speedButtonMouse()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, log);

    MouseSheet sheet;
    auto* button = new SpeedButton(&sheet.form);
    button->setGeometry(120, 20, 100, 30);
    button->setCaption(QStringLiteral(" Choisir !"));
    sheet.listen(button, QStringLiteral("button"));
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    const QPoint inside(50, 15);
    if (gesture == "click") {
        testkit::press(button, inside);
        QVERIFY(button->isDown());
        testkit::release(button, inside);
    } else if (gesture == "double") {
        testkit::doubleClick(button, inside);
    } else if (gesture == "drag-off") {
        testkit::press(button, inside);
        // The pointer leaves while the button is held, and the face must come up at once and not
        // wait for the release. The release outside then gives a mouse-up without a click.
        QTest::mouseMove(testkit::windowOf(button), testkit::inWindow(&sheet.form, {10, 150}));
        QVERIFY(!button->isDown());
        testkit::release(&sheet.form, {10, 150});
    } else {
        testkit::press(button, inside, Qt::RightButton);
        QVERIFY(!button->isDown());
        testkit::release(button, inside, Qt::RightButton);
    }
    QStringList expected;
    for (const QString& entry : log)
        expected << QStringLiteral("button:") + entry;
    QCOMPARE(sheet.log, expected);
    QVERIFY(!button->isDown());
    // A speed button never takes the keyboard focus.
    QVERIFY(!button->hasFocus());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestPlatform::speedButtonLiesBelowTheTrace()
{
    Form form;
    form.resize(200, 120);
    form.setColor(clBlue);
    auto* button = new SpeedButton(&form);
    button->setGeometry(20, 20, 100, 40);
    button->setCaption(QStringLiteral("Go"));
    QVERIFY(testkit::showAndActivate(form));

    // The face is the desktop's button colour on a blue window.
    const QPoint faceSpot(button->geometry().center() + QPoint(35, 0));
    const QColor face = testkit::screenPixel(&form, faceSpot);
    QVERIFY2(!testkit::sameColour(face, clBlue), qPrintable(face.name()));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {150, 100}), clBlue));

    // Drawings on the window cover it, and stay after a click on it.
    form.canvas()->pen.color = clRed;
    form.canvas()->pen.width = 3;
    form.canvas()->MoveTo(10, 40);
    form.canvas()->LineTo(190, 40);
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, {70, 40})));
    // The click presses and releases the button, which changes its face, yet the red line over it
    // must survive. Drawings over a speed button belong to the window, whereas a picture button
    // lies above them and hides them.
    testkit::click(button, {10, 10});
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, {70, 40})));
}

void TestPlatform::openDialogNameFilters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("filters");

    // The stored form alternates descriptions and pattern lists, separated by bars, with
    // semicolons between the patterns. The result has one entry per pair with the patterns in
    // brackets, separated by spaces. The empty piece after the last semicolon is dropped, and
    // patterns that differ just in case are both kept.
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

void TestPlatform::openDialogNameFilters()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, filters);

    QCOMPARE(OpenDialog::nameFilters(stored), filters);
}

void TestPlatform::openDialogKeepsConfirmedFile()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The temporary folder may be reached through a link, and the folders shown by the dialog are
    // compared as text. Resolving the path first keeps both sides in the same form.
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
        // The driver must exist before execute is called, because execute does not return until
        // the dialog is closed and the driver is what operates it meanwhile. The name contains a
        // space, a dollar sign and a semicolon, to show that it is taken as one name and not split
        // or altered.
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
        // A cancelled dialog returns false and leaves the stored name alone. The folder and the
        // name are shown separately, so the box holds just the last part of the path that was
        // confirmed before.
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

void TestPlatform::openDialogFileMustExist()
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
    // The function given to the driver is called again as long as it returns false. The first call
    // enters a missing name and presses Open, a later one presses Cancel. That there is a later
    // call at all proves that the dialog was still open after the refusal.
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

void TestPlatform::startProgramPassesArgumentsWhole()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = QFileInfo(scratch.path()).canonicalFilePath();
    const QString records = root + QStringLiteral("/records");
    QVERIFY(QDir(root).mkpath(QStringLiteral("records")));
    const QString program = root + QStringLiteral("/un programme;$x");
    QVERIFY(testkit::writeStandIn(program, records));

    // The arguments hold blanks, quotes, an empty string and characters that a command shell would
    // act on. They must arrive one for one and unchanged, which holds only if the program is
    // started directly with a list and not through a command line.
    const QStringList arguments{QStringLiteral("a b"),        QStringLiteral("\"cité\" 'x'"),
                                QStringLiteral("; rm -rf ~"), QStringLiteral("$HOME `id`"),
                                QStringLiteral("-n"),         QString(),
                                QStringLiteral("a\\b*?")};
    setStartRecording(true);
    QVERIFY(startProgram(program, arguments));
    QVERIFY(startBatchFile(program));
    // The record is taken before recording is switched off and lists the starts in the order of
    // the calls. It shows what was asked for, while the files read further down show what the
    // started program really received.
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
    // The two programs run independently and may report in either order, so the test looks for
    // both argument lists instead of comparing by position. The empty list belongs to the batch
    // file, which is started without arguments.
    QVERIFY(seen.contains(arguments));
    QVERIFY(seen.contains(QStringList()));
}

void TestPlatform::startFailuresAreReported()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString plain = scratch.filePath(QStringLiteral("plain.bat"));
    QVERIFY(testkit::writeStandIn(plain, scratch.path(), false));

    setStartRecording(true);
    // Three kinds of failure are tried: a program that does not exist, a file that cannot be
    // started and a folder. Each returns false and is still entered in the record, marked as not
    // started.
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

void TestPlatform::deleteFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a missing file") << "missing" << false;
    QTest::newRow("a folder stays") << "folder" << false;
    QTest::newRow("a link goes, its target stays") << "link" << true;
}

void TestPlatform::deleteFile()
{
    QFETCH(QString, what);
    QFETCH(bool, deleted);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString target = scratch.filePath(QStringLiteral("cible.txt"));
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    // On systems where the backslash does not separate folders, the whole text after the scratch
    // folder is one file name, and the file lies directly in that folder.
    const QString path = scratch.filePath(QStringLiteral("C:\\WINDOWS\\PIF\\QUB.PIF"));
    if (what == "file")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (what == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (what == "link")
        QVERIFY(QFile::link(target, path));

    // The namespace has to be written out, because inside this class the plain name means the test
    // slot itself, which takes no arguments.
    QCOMPARE(platform::deleteFile(path), deleted);
    // exists follows a link to its target, so the check for a link is added to notice one that is
    // still there. Only the folder may be left at this path, and the link's target must exist in
    // each row, untouched by the call.
    QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), what == "folder");
    QVERIFY(QFile::exists(target));
}

// What the canvas keeps between ticks so that they stay cheap.

void TestPlatform::textOutRepeatedGivesTheSamePixels_data()
{
    QTest::addColumn<int>("otherWords");

    QTest::newRow("the same word again") << 0;
    QTest::newRow("again after many other words") << 20;
}

void TestPlatform::textOutRepeatedGivesTheSamePixels()
{
    QFETCH(int, otherWords);

    Form form;
    form.resize(300, 200);
    form.setFontFace(QStringLiteral("Arial"));
    form.setFontHeight(13);
    Canvas* canvas = form.canvas();
    canvas->brush.color = clSilver;
    canvas->font.size = 12;
    const QString word = QStringLiteral("Bx");
    canvas->TextOut(10, 10, word);
    // The other words go to row 150, well below the two cells that are compared, so they cannot
    // paint over them. They come between the two drawings of the same word, so the second one is
    // also checked after the canvas has handled twenty different texts.
    for (int k = 0; k < otherWords; ++k)
        canvas->TextOut(10, 150, QStringLiteral("w%1").arg(k));
    canvas->TextOut(120, 70, word);

    // Both cells hold exactly what painting the cell directly gives.
    QFont face = form.font();
    // The size of 12 points set on the canvas is 12 x 96 / 72 = 16 pixels. The face comes from the
    // window, whose own height of 13 is replaced.
    face.setPixelSize(16);
    const QFontMetrics metrics(face);
    const QSize size(metrics.horizontalAdvance(word), metrics.height());
    QCOMPARE(canvas->penPos(), QPoint(120 + size.width(), 70));
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&expected);
        painter.fillRect(QRect(QPoint(0, 0), size), clSilver);
        painter.setFont(face);
        painter.setPen(form.palette().color(QPalette::WindowText));
        painter.drawText(QRect(QPoint(0, 0), size),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, word);
    }
    // The reference must contain something other than the brush colour. Otherwise two plain silver
    // cells would match and the comparison would say nothing about the text.
    QVERIFY(testkit::countColour(expected, expected.rect(), clSilver)
            < size.width() * size.height());
    // Every pixel of both cells is compared, smoothed edges included. An error in position, face,
    // weight or colour would therefore show, in the first drawing as well as in the repeated one.
    for (const QPoint at : {QPoint(10, 10), QPoint(120, 70)}) {
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor got = form.trace().pixel(at.x() + x, at.y() + y);
                QVERIFY2(testkit::sameColour(got, expected.pixelColor(x, y)),
                         qPrintable(QStringLiteral("pixel (%1,%2) of the cell at (%3,%4)")
                                        .arg(x)
                                        .arg(y)
                                        .arg(at.x())
                                        .arg(at.y())));
            }
        }
    }
}

// The macro supplies main, which creates the application object before it runs the test slots. The
// class is declared in a source file and not in a header, so the generated meta-object code has to
// be included at the end, after the class.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
