// The edit box: its text inside the sunken border, in the window's face and narrowed
// when it just overflows, keys and the tab order, that it hides the window's drawings
// and takes them away when hidden, and hints over it.

#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/edit.h>
#include <platform/widgets/form.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cmath>

using namespace platform;

namespace {

// A window with one edit box on it, at (20, 30), 200 x 21.
struct EditSheet {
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

class TestEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Text and keys.
    void editShowsTextInsideSunkenBorder_data();
    void editShowsTextInsideSunkenBorder();
    void editNarrowsTextThatJustOverflows_data();
    void editNarrowsTextThatJustOverflows();
    void editTakesKeysAndTabOrder();
    void editSetToItsOwnTextKeepsSelection();

    // The window's drawings around the box.
    void editBoxHidesDrawingsOverItsWholeRectangle();
    void editLiesAboveTraceAndTakesItWhenHidden();

    // Hints.
    void hintOverEdit_data();
    void hintOverEdit();
};

void TestEdit::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

// ---------------------------------------------------------------------------------
// Text and keys

void TestEdit::editShowsTextInsideSunkenBorder_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("white on blue") << clBlue << clWhite;
    QTest::newRow("colours not set: black on white") << QColor() << QColor();
}

void TestEdit::editShowsTextInsideSunkenBorder()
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
    QVERIFY(inkIn(QRect(2, 2, 8, 17)) > 3);
    QVERIFY(inkIn(QRect(180, 2, 18, 17)) > 3);
    QCOMPARE(inkIn(QRect(2, 2, 196, 2)), 0);
}

void TestEdit::editNarrowsTextThatJustOverflows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("narrowed");

    // A line laid out for a narrower face than its stand-in: a few pixels too wide.
    QTest::newRow("just too wide")
        << QStringLiteral("On a représenté un pôle et un point de l'équateur") << 241 << true;
    QTest::newRow("fits as it is") << QStringLiteral("On a représenté un pôle") << 241 << false;
}

void TestEdit::editNarrowsTextThatJustOverflows()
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
    QCOMPARE(stretch > 0 && stretch < 100, narrowed);

    // The whole line shows: however far the white ink goes, the last columns inside
    // the border are still the box's blue.
    const QImage box = testkit::screen(edit);
    int lastInk = -1;
    for (int x = 0; x < box.width(); ++x)
        for (int y = 2; y < box.height() - 2; ++y)
            if (box.pixelColor(x, y).red() > 128 && x > 1 && x < box.width() - 2)
                lastInk = x; // white text, smoothed, on the blue box
    QVERIFY(lastInk > 0);
    const int innerRight = box.width() - 3;
    QVERIFY2(lastInk < innerRight - 1, qPrintable(QStringLiteral("ink up to %1").arg(lastInk)));
    if (narrowed)
        QVERIFY2(lastInk > width - 20, qPrintable(QStringLiteral("ink up to %1").arg(lastInk)));
}

void TestEdit::editTakesKeysAndTabOrder()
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
    testkit::key(sheet.edit, Qt::Key_End);
    testkit::key(sheet.edit, Qt::Key_C);
    testkit::key(sheet.edit, Qt::Key_Backspace);
    testkit::key(sheet.edit, Qt::Key_Backspace);
    testkit::key(sheet.edit, Qt::Key_X);
    QCOMPARE(sheet.edit->text(), QStringLiteral("ax"));

    // Tab goes on in the order the boxes were made, passing over the hidden one.
    testkit::key(sheet.edit, Qt::Key_Tab);
    QTRY_VERIFY(last->lineEdit()->hasFocus());
    testkit::key(sheet.edit, Qt::Key_Tab);
    QTRY_VERIFY(sheet.edit->lineEdit()->hasFocus());
    QVERIFY(!hidden->lineEdit()->hasFocus());
}

// A counter rewritten at every tick with the value it shows: the text a user selected
// in it stays selected, until the value changes.
void TestEdit::editSetToItsOwnTextKeepsSelection()
{
    EditSheet sheet;
    sheet.edit->setText(QStringLiteral("12"));
    QVERIFY(testkit::showAndActivate(sheet.form));
    testkit::click(sheet.edit, {150, 10});
    QTRY_VERIFY(sheet.edit->lineEdit()->hasFocus());
    testkit::key(sheet.edit, Qt::Key_Home);
    QTest::keyClick(sheet.edit->lineEdit(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(sheet.edit->lineEdit()->selectedText(), QStringLiteral("12"));

    sheet.edit->setText(QStringLiteral("12"));
    QCOMPARE(sheet.edit->lineEdit()->selectedText(), QStringLiteral("12"));

    sheet.edit->setText(QStringLiteral("13"));
    QCOMPARE(sheet.edit->text(), QStringLiteral("13"));
    QVERIFY(!sheet.edit->lineEdit()->hasSelectedText());
    QCOMPARE(sheet.edit->lineEdit()->cursorPosition(), 0);
}

// ---------------------------------------------------------------------------------
// The window's drawings around the box

void TestEdit::editBoxHidesDrawingsOverItsWholeRectangle()
{
    // Drawn before and after the box is shown: a blue band across it shows beside
    // it, never over it, corners included.
    Form form;
    form.resize(200, 100);
    auto* edit = new Edit(&form);
    edit->setGeometry(40, 30, 41, 21);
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

void TestEdit::editLiesAboveTraceAndTakesItWhenHidden()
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
    QCOMPARE(testkit::countColour(sheet.form.trace(), sheet.form.rect(), clRed), redBeside);
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, {10, 40})));

    // Drawn while it is hidden, the band shows there; shown again, the box covers
    // it and hidden once more takes it away.
    canvas->Ellipse(0, 32, 260, 48);
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), redUnder);
    edit->show();
    QCOMPARE(testkit::countColour(testkit::screen(&sheet.form), area, clRed), 0);
    QCOMPARE(testkit::countColour(sheet.form.trace(), area, clRed), redUnder);
    edit->hide();
    QCOMPARE(testkit::countColour(sheet.form.trace(), area, clRed), 0);
}

// ---------------------------------------------------------------------------------
// Hints

void TestEdit::hintOverEdit_data()
{
    QTest::addColumn<QString>("ownHint");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no hint of its own: the window's") << ""
                                                      << "pôle";
    QTest::newRow("a hint of its own: that one") << "la boîte"
                                                 << "la boîte";
}

void TestEdit::hintOverEdit()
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
    QTest::mouseMove(window, testkit::inWindow(sheet.edit, {49, 10}));
    QTest::mouseMove(window, testkit::inWindow(sheet.edit, {50, 10}));
    QTRY_COMPARE(QToolTip::text(), expected);
    QToolTip::hideText();
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
