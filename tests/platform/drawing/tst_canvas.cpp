// The canvas of a paint box and of a window: which pixels Ellipse, MoveTo/LineTo,
// TextOut and Draw cover, wide lines and their round ends, text at a size in points,
// what the canvas keeps between ticks (the calls kept to draw them again at another
// scale, bounded), and a paint box's trace over its parent.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/bitmap.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/pixel.h>
#include <platform/drawing/tracelayer.h>
#include <platform/drawing/tracelayer_p.h>
#include <platform/widgets/form.h>
#include <platform/widgets/paintbox.h>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <cmath>

using namespace platform;

namespace {

// The union of the areas a widget has painted since it was last taken.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion take() { return std::exchange(m_painted, QRegion()); }
    const QRegion& painted() const { return m_painted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion m_painted;
};

} // namespace

using testkit::DrawingSheet;
using testkit::picture;

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Ellipses: the box, the pen, and dots.
    void ellipseOfOnePixelBox_data();
    void ellipseOfOnePixelBox();
    void ellipseBoxExcludesRightAndBottom_data();
    void ellipseBoxExcludesRightAndBottom();
    void discWithEvenPenCoversDotsInsideIt_data();
    void discWithEvenPenCoversDotsInsideIt();

    // Lines.
    void lineRunsBetweenPixelCentres();
    void wideLineHasRoundEndsLikeADot_data();
    void wideLineHasRoundEndsLikeADot();

    // Text.
    void textOutPaintsCellAndMovesPen();
    void textOutAtPointSizeKeepsSurfaceFace_data();
    void textOutAtPointSizeKeepsSurfaceFace();

    // Pictures, and the paint box on its window.
    void drawPlacesPictureAndEmptyDrawsNothing();
    void paintBoxTraceShowsOverParent();

    // What the canvas keeps between ticks so that they stay cheap.
    void textOutRepeatedGivesTheSamePixels_data();
    void textOutRepeatedGivesTheSamePixels();
    void keptCallsStayBounded();
    void sameCallAgainRepaintsOnlyWhatChanged();
};

void TestCanvas::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

// ---------------------------------------------------------------------------------
// Ellipses: the box, the pen, and dots

void TestCanvas::ellipseOfOnePixelBox_data()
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
    QTest::newRow("pen 4 at the box's edge: cut off") << 4 << QPoint(0, 99) << QRect(-2, 97, 4, 4);
}

void TestCanvas::ellipseOfOnePixelBox()
{
    QFETCH(int, penWidth);
    QFETCH(QPoint, corner);
    QFETCH(QRect, square);

    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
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

    QList<QPoint> expected;
    const QRect inside = sheet.box->rect();
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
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
    if (inside.contains(square)) {
        QVERIFY(expected.contains(corner));
        QVERIFY(std::abs(mean.x() - (corner.x() + 0.5)) <= 0.5);
        QVERIFY(std::abs(mean.y() - (corner.y() + 0.5)) <= 0.5);
    }
}

void TestCanvas::ellipseBoxExcludesRightAndBottom_data()
{
    QTest::addColumn<QRect>("box");

    QTest::newRow("20 x 12 at (10,20)") << QRect(10, 20, 20, 12);
    QTest::newRow("12 x 12 at (40,40)") << QRect(40, 40, 12, 12);
    QTest::newRow("narrow and tall: 6 x 27") << QRect(10, 10, 6, 27);
    QTest::newRow("wide and flat: 30 x 6") << QRect(10, 10, 30, 6);
    QTest::newRow("tall, odd width: 9 x 40") << QRect(10, 10, 9, 40);
}

void TestCanvas::ellipseBoxExcludesRightAndBottom()
{
    QFETCH(QRect, box);

    // Ellipse(l, t, r, b) with a one-pixel pen covers columns l to r-1 and rows t to b-1.
    auto drawn = [&](bool swapCorners) {
        DrawingSheet sheet;
        Canvas* canvas = sheet.canvas();
        canvas->pen.color = clBlue;
        canvas->brush.color = clLime;
        const QPoint far = box.bottomRight() + QPoint(1, 1);
        if (swapCorners)
            canvas->Ellipse(far.x(), far.y(), box.left(), box.top());
        else
            canvas->Ellipse(box.left(), box.top(), far.x(), far.y());
        if (!testkit::sameColour(sheet.trace().pixel(box.center().x(), box.center().y()), clLime))
            return QRect();
        return sheet.boundsOf(clBlue) | sheet.boundsOf(clLime);
    };
    QCOMPARE(drawn(false), box);
    // Corners given the other way round make the same ellipse.
    QCOMPARE(drawn(true), box);
}

void TestCanvas::discWithEvenPenCoversDotsInsideIt_data()
{
    QTest::addColumn<QSize>("dot");

    QTest::newRow("dots of a 1 x 2 box") << QSize(1, 2);
    QTest::newRow("dots of a 1 x 1 box") << QSize(1, 1);
}

void TestCanvas::discWithEvenPenCoversDotsInsideIt()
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
    for (int step = 0; step < 630; ++step) {
        const double angle = step / 100.0;
        const int x = pixelCoord(50, 20 * std::cos(angle));
        const int y = pixelCoord(40, 20 * std::sin(angle));
        canvas->Ellipse(x, y, x + dot.width(), y + dot.height());
    }
    QVERIFY(sheet.boundsOf(clLime).isValid());
    canvas->pen.color = clBlue;
    canvas->brush.color = clBlue;
    canvas->Ellipse(disc.left(), disc.top(), disc.right() + 1, disc.bottom() + 1);
    QCOMPARE(sheet.boundsOf(clLime), QRect());
    // The even pen sits on the edge pixels' top-left corners: the disc reaches one
    // pixel further up and to the left than its box.
    QCOMPARE(sheet.boundsOf(clBlue), disc.adjusted(-1, -1, 0, 0));
}

// ---------------------------------------------------------------------------------
// Lines

void TestCanvas::lineRunsBetweenPixelCentres()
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
        const int row = static_cast<int>(std::floor(50.5 + (x - 10) / 3.0));
        QList<int> rows;
        for (int y = 45; y <= 65; ++y)
            if (testkit::isRed(sheet.trace().pixel(x, y)))
                rows << y;
        QVERIFY2(rows == QList<int>{row},
                 qPrintable(QStringLiteral("column %1: expected row %2").arg(x).arg(row)));
    }
}

void TestCanvas::wideLineHasRoundEndsLikeADot_data()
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

void TestCanvas::wideLineHasRoundEndsLikeADot()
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
    QCOMPARE(sheet.boundsOf(clBlue) | sheet.boundsOf(clRed), covered);
}

// ---------------------------------------------------------------------------------
// Text

void TestCanvas::textOutPaintsCellAndMovesPen()
{
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->brush.color = clLime;
    const QString text = QStringLiteral("Mot");
    canvas->TextOut(10, 12, text);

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
            ink += !testkit::isTransparent(c) && !testkit::sameColour(c, clLime) ? 1 : 0;
        }
    QCOMPARE(clear, 0);
    QVERIFY(ink > 0);
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(10 + width, 12)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(9, 12)));
}

void TestCanvas::textOutAtPointSizeKeepsSurfaceFace_data()
{
    QTest::addColumn<bool>("bold");

    QTest::newRow("bold window face") << true;
    QTest::newRow("regular window face") << false;
}

void TestCanvas::textOutAtPointSizeKeepsSurfaceFace()
{
    QFETCH(bool, bold);

    Form form;
    form.resize(200, 100);
    form.setFontFace(QStringLiteral("MS Sans Serif"));
    form.setFontHeight(11);
    form.setFontBold(bold);
    Canvas* canvas = form.canvas();
    canvas->brush.color = clWhite;
    canvas->font.size = 12;
    canvas->TextOut(20, 30, QStringLiteral("B"));

    // 12 points at 96 pixels per inch are 16 pixels, in the window's face and weight.
    QFont expected = form.font();
    expected.setPixelSize(16);
    QCOMPARE(QFontInfo(expected).bold(), bold);
    const QFontMetrics metrics(expected);
    QCOMPARE(canvas->penPos(), QPoint(20 + metrics.horizontalAdvance(QStringLiteral("B")), 30));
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

// ---------------------------------------------------------------------------------
// Pictures, and the paint box on its window

void TestCanvas::drawPlacesPictureAndEmptyDrawsNothing()
{
    DrawingSheet sheet;
    Canvas* canvas = sheet.canvas();
    canvas->setRecording(true);

    canvas->Draw(5, 6, Bitmap());
    QVERIFY(sheet.trace().isEmpty());
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(5, 6)));

    const Bitmap spots(picture({4, 3}, clBlue, {{{0, 0}, clWhite}, {{3, 2}, clRed}}),
                       QStringLiteral("spots"));
    canvas->Draw(5, 6, spots);
    QCOMPARE(canvas->takeRecord(), (QStringList{"Draw(5,6,)", "Draw(5,6,spots)"}));
    QCOMPARE(testkit::compareWithBitmap(sheet.trace(), {5, 6}, spots), QString());
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(4, 6)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(9, 6)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(5, 9)));
}

void TestCanvas::paintBoxTraceShowsOverParent()
{
    DrawingSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    const QImage before = testkit::screen(&sheet.form);
    const Bitmap spots(picture({6, 5}, clBlue, {{{2, 2}, clFuchsia}}), QStringLiteral("spots"));
    sheet.canvas()->Draw(30, 40, spots);
    const QImage after = testkit::screen(&sheet.form);
    // The box's (30,40) is the window's (50,50); around the picture nothing changed.
    QCOMPARE(testkit::compareWithBitmap(after, {50, 50}, spots), QString());
    QCOMPARE(after.copy(0, 0, 200, 50), before.copy(0, 0, 200, 50));
    QCOMPARE(after.copy(0, 56, 200, 104), before.copy(0, 56, 200, 104));
}

// ---------------------------------------------------------------------------------
// What the canvas keeps between ticks so that they stay cheap

void TestCanvas::textOutRepeatedGivesTheSamePixels_data()
{
    QTest::addColumn<int>("otherWords");

    QTest::newRow("the same word again") << 0;
    QTest::newRow("again after many other words") << 20;
}

void TestCanvas::textOutRepeatedGivesTheSamePixels()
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
    for (int k = 0; k < otherWords; ++k)
        canvas->TextOut(10, 150, QStringLiteral("w%1").arg(k));
    canvas->TextOut(120, 70, word);

    // Both cells hold exactly what painting the cell directly gives.
    QFont face = form.font();
    face.setPixelSize(16);
    const QFontMetrics metrics(face);
    const QSize size(metrics.horizontalAdvance(word), metrics.height());
    QCOMPARE(canvas->penPos(), QPoint(120 + size.width(), 70));
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.fillRect(QRect(QPoint(0, 0), size), clSilver);
        painter.setFont(face);
        painter.setPen(form.palette().color(QPalette::WindowText));
        painter.drawText(QRect(QPoint(0, 0), size),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, word);
    }
    QVERIFY(testkit::countColour(expected, expected.rect(), clSilver)
            < size.width() * size.height());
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

void TestCanvas::keptCallsStayBounded()
{
    Form form;
    form.resize(300, 120);
    Canvas* canvas = form.canvas();
    canvas->pen.color = clRed;
    canvas->brush.color = clRed;
    const TraceLayer& trace = form.trace();

    // An orbit gone round three times: the same dots at the same places, kept once.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 100; ++k)
            canvas->Ellipse(k, 2, k + 1, 3);
    }
    QCOMPARE(keptDrawings(trace).drawings, std::size_t{100});

    // Calls that are all different, past the bound: what the layer shows becomes one
    // picture, and the calls after it are kept over it.
    const int distinct = static_cast<int>(kMostKeptDrawings) - 100 + 5;
    for (int k = 0; k < distinct; ++k)
        canvas->Ellipse(k % 280, 10 + k / 280, k % 280 + 1, 11 + k / 280);
    KeptDrawings kept = keptDrawings(trace);
    QVERIFY(kept.flattened);
    QCOMPARE(kept.drawings, std::size_t{5});
    const QPoint last((distinct - 1) % 280, 10 + (distinct - 1) / 280);

    // At another scale every dot is there, those of the picture enlarged.
    form.trace().clear(QRect(0, 0, 50, 3));
    form.setDrawingScale(2.0);
    QCOMPARE(form.trace().image().devicePixelRatio(), 2.0 * form.devicePixelRatioF());
    for (const QPoint at : {QPoint(60, 2), QPoint(0, 10), QPoint(279, 20), last})
        QVERIFY2(testkit::isRed(trace.pixel(at.x(), at.y())),
                 qPrintable(QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y())));
    // What a wipe took stays wiped, in the picture too; nothing else is drawn.
    for (const QPoint at : {QPoint(10, 2), QPoint(last.x() + 2, last.y()), QPoint(290, 100)})
        QVERIFY(testkit::isTransparent(trace.pixel(at.x(), at.y())));

    // Once repainted whole, nothing is kept.
    form.trace().clear();
    kept = keptDrawings(trace);
    QCOMPARE(kept.drawings, std::size_t{0});
    QVERIFY(!kept.flattened);
    QCOMPARE(kept.bytes, std::size_t{0});
}

QTEST_MAIN(TestCanvas)
// A program that draws the same figure at every tick (the cyclotron's field symbol)
// has nothing repainted while nothing changes: a call made again in the same place
// is shown again only where its pixels differ from what they were.
void TestCanvas::sameCallAgainRepaintsOnlyWhatChanged()
{
    DrawingSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    PaintWatch watch(sheet.box);
    Canvas* canvas = sheet.canvas();
    canvas->pen.color = clBlack;
    canvas->brush.color = clWhite;
    const QRect symbol(10, 10, 21, 21);
    canvas->Ellipse(10, 10, 31, 31);
    QTRY_VERIFY(watch.painted().contains(symbol));

    // The same call again, then a mark elsewhere: once the mark is painted, the
    // symbol, whose pixels are unchanged, has not been.
    watch.take();
    canvas->Ellipse(10, 10, 31, 31);
    canvas->brush.color = clRed;
    const QRect mark(80, 60, 9, 9);
    canvas->Ellipse(80, 60, 89, 69);
    QTRY_VERIFY(watch.painted().contains(mark));
    QVERIFY2(!watch.painted().intersects(symbol), "the unchanged symbol was repainted");

    // Drawn over, then drawn again: the symbol's pixels change back, and are shown.
    canvas->brush.color = clBlue;
    canvas->Ellipse(20, 20, 41, 41);
    canvas->brush.color = clWhite;
    canvas->Ellipse(10, 10, 31, 31);
    QTRY_VERIFY(watch.painted().contains(QRect(20, 20, 11, 11)));
    QVERIFY(testkit::sameColour(sheet.trace().pixel(25, 25), clWhite));
}

#include "tst_canvas.moc"
