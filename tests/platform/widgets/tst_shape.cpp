// The shape: the box its figure takes in its bounds, the pen and brush it paints,
// the clicks it takes, and that it lies below the window's drawings and is cut off
// by the window's edge.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/widgets/form.h>
#include <platform/widgets/shape.h>

#include <QTest>

using namespace platform;

using testkit::MouseSheet;

namespace {

// A lime window with one shape on it, so that what the shape leaves uncovered shows.
struct ShapeSheet {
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

class TestShape : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void shapeFigureBox_data();
    void shapeFigureBox();
    void shapePaintsPenAndBrush_data();
    void shapePaintsPenAndBrush();
    void shapeTakesClicksOverItsBounds();
    void shapeLiesBelowTraceAndIsCutByWindowEdge();
};

void TestShape::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestShape::shapeFigureBox_data()
{
    QTest::addColumn<Shape::ShapeType>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("box");

    QTest::newRow("circle, wide bounds: square centred across")
        << Shape::stCircle << QSize(370, 320) << 1 << QRect(25, 0, 320, 320);
    QTest::newRow("circle, tall bounds: square centred down")
        << Shape::stCircle << QSize(60, 101) << 1 << QRect(0, 20, 60, 60);
    QTest::newRow("circle, odd difference: rounded down")
        << Shape::stCircle << QSize(41, 40) << 1 << QRect(0, 0, 40, 40);
    QTest::newRow("square, pen 3: inside by one pixel")
        << Shape::stSquare << QSize(80, 50) << 3 << QRect(16, 1, 48, 48);
    QTest::newRow("rectangle: the bounds")
        << Shape::stRectangle << QSize(56, 317) << 1 << QRect(0, 0, 56, 317);
    QTest::newRow("ellipse, pen 3: the bounds less the pen")
        << Shape::stEllipse << QSize(50, 30) << 3 << QRect(1, 1, 48, 28);
}

void TestShape::shapeFigureBox()
{
    QFETCH(Shape::ShapeType, type);
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(QRect, box);

    Shape shape;
    shape.resize(size);
    shape.setShape(type);
    shape.setPenWidth(penWidth);
    QCOMPARE(shape.figureBox(), box);
}

void TestShape::shapePaintsPenAndBrush_data()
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

void TestShape::shapePaintsPenAndBrush()
{
    QFETCH(Shape::ShapeType, type);
    QFETCH(int, penWidth);
    QFETCH(QList<QPoint>, pen);
    QFETCH(QList<QPoint>, brush);
    QFETCH(QList<QPoint>, window);

    ShapeSheet sheet(type, QRect(20, 10, 100, 60), penWidth);
    QVERIFY(testkit::showAndActivate(sheet.form));
    const QImage shown = testkit::screen(&sheet.form);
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

void TestShape::shapeTakesClicksOverItsBounds()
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
    testkit::click(&sheet.form, {190, 120});
    QCOMPARE(sheet.log, (QStringList{"shape:click", "form:down(L)", "form:click", "form:up(L)"}));
}

void TestShape::shapeLiesBelowTraceAndIsCutByWindowEdge()
{
    // A white circle whose square reaches 20 pixels below the window's bottom edge.
    ShapeSheet sheet(Shape::stCircle, QRect(60, 40, 120, 140));
    sheet.shape->setBrushColor(clWhite);
    sheet.shape->setPenColor(clBlack);
    QVERIFY(testkit::showAndActivate(sheet.form));
    QCOMPARE(sheet.shape->figureBox().translated(sheet.shape->pos()), QRect(60, 50, 120, 120));

    // The last row of the window still crosses the disc: the circle is cut off,
    // not squeezed into the window.
    QImage shown = testkit::screen(&sheet.form);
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

QTEST_MAIN(TestShape)
#include "tst_shape.moc"
