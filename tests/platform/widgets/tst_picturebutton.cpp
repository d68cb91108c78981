// The picture button: its glyph's see-through colour, when its face is repainted and
// takes the drawings of its paint boxes with it, and the clicks it gives for the
// mouse and for the keyboard (space, return, accelerator letters).

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/bitmap.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/form.h>
#include <platform/widgets/paintbox.h>
#include <platform/widgets/picturebutton.h>

#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace platform;

using testkit::buttonName;
using testkit::picture;

class TestPictureButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void glyphCornerColourIsTransparent();
    void faceRepaintClearsPaintBoxes_data();
    void faceRepaintClearsPaintBoxes();
    void buttonMouseClicks_data();
    void buttonMouseClicks();
    void buttonKeyboard_data();
    void buttonKeyboard();
    void faceIgnoresThePointer_data();
    void faceIgnoresThePointer();
};

void TestPictureButton::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestPictureButton::glyphCornerColourIsTransparent()
{
    Form form;
    form.resize(200, 100);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 150, 70);
    button->setMargin(6);
    QVERIFY(testkit::showAndActivate(form));
    const QImage bare = testkit::screen(button);

    // Bottom-left pixel green: every green pixel is see-through, even the top-right
    // one; blue and white are shown.
    const QImage glyph =
        picture({12, 10}, clGreen, {{{0, 0}, clWhite}, {{4, 4}, clBlue}, {{5, 4}, clBlue}});
    button->setGlyph(Bitmap(glyph, QStringLiteral("glyph")));
    const QImage face = testkit::screen(button);
    const QPoint at = button->glyphPos();
    QCOMPARE(at.x(), 6 + 1);

    QVERIFY(testkit::sameColour(face.pixelColor(at + QPoint(4, 4)), clBlue));
    QVERIFY(testkit::sameColour(face.pixelColor(at + QPoint(5, 4)), clBlue));
    QVERIFY(testkit::sameColour(face.pixelColor(at), clWhite));
    QCOMPARE(testkit::countColour(face, face.rect(), clGreen), 0);
    QCOMPARE(face.pixelColor(at + QPoint(11, 0)), bare.pixelColor(at + QPoint(11, 0)));
    QCOMPARE(face.pixelColor(at + QPoint(0, 9)), bare.pixelColor(at + QPoint(0, 9)));
    QCOMPARE(face.pixelColor(at + QPoint(6, 5)), bare.pixelColor(at + QPoint(6, 5)));
}

void TestPictureButton::faceRepaintClearsPaintBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<bool>("traceKept");

    QTest::newRow("same caption again: nothing") << "same caption" << 0 << true;
    QTest::newRow("new caption: repaint") << "new caption" << 1 << false;
    QTest::newRow("glyph set: repaint") << "glyph" << 1 << false;
    QTest::newRow("left click: pressed and released") << "left click" << 2 << false;
    QTest::newRow("right click: not pressed") << "right click" << 0 << true;
    QTest::newRow("click on the paint box: not pressed") << "click box" << 0 << true;
}

void TestPictureButton::faceRepaintClearsPaintBoxes()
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
    QVERIFY(testkit::isRed(testkit::screenPixel(button, {140, 50})));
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

void TestPictureButton::buttonMouseClicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("downs");

    QTest::newRow("left click") << "click" << 1 << QStringList{"L"};
    QTest::newRow("two quick clicks are two clicks") << "double" << 2 << QStringList{"L", "L"};
    QTest::newRow("released off the button: no click") << "drag-off" << 0 << QStringList{"L"};
    QTest::newRow("right button: mouse-down, no click") << "right" << 0 << QStringList{"R"};
}

void TestPictureButton::buttonMouseClicks()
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

void TestPictureButton::buttonKeyboard_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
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
    QTest::newRow("first letter without &: nothing")
        << "Dé&marrer" << Qt::Key_D << none << 0 << false;
    QTest::newRow("no accelerator: nothing") << "  Cliquez !" << Qt::Key_C << none << 0 << false;
    QTest::newRow("&& is a plain ampersand") << "A && B" << Qt::Key_B << none << 0 << false;
    QTest::newRow("accelerator with Ctrl: nothing")
        << "&Démarrer!" << Qt::Key_D << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false;
}

void TestPictureButton::buttonKeyboard()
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
    button->setFocus();
    QVERIFY(testkit::showAndActivate(form));
    QTRY_VERIFY(button->hasFocus());
    const int before = button->faceRepaints();

    QTest::keyPress(testkit::windowOf(button), key, modifiers);
    QCOMPARE(button->isDown(), pressesFace);
    QCOMPARE(clicked, pressesFace ? 0 : clicks);
    QTest::keyRelease(testkit::windowOf(button), key, modifiers);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked, clicks);
    QCOMPARE(button->faceRepaints() - before, pressesFace ? 2 : 0);
}

void TestPictureButton::faceIgnoresThePointer_data()
{
    QTest::addColumn<bool>("pointerLeaves");

    QTest::newRow("clicked, the pointer still over it") << false;
    QTest::newRow("clicked, then the pointer gone and a dot drawn") << true;
}

void TestPictureButton::faceIgnoresThePointer()
{
    // Nothing repaints the face when the pointer comes or goes (that would wipe the
    // paint boxes' drawings), so a face drawn lit under the pointer would stay lit
    // once it has gone, but for the patches repainted since: the face on the screen
    // is the one the keyboard's start leaves, wherever the pointer is.
    QFETCH(bool, pointerLeaves);

    Form form;
    form.resize(260, 160);
    auto* button = new PictureButton(&form);
    button->setGeometry(10, 10, 200, 120);
    button->setCaption(QStringLiteral("Go"));
    auto* box = new PaintBox(button);
    box->setGeometry(100, 10, 90, 90);
    QVERIFY(testkit::showAndActivate(form));
    QWindow* window = testkit::windowOf(button);
    // The window's pixels as the screen holds them, each repaint where it went.
    const auto shown = [&] {
        const QRect place(testkit::inWindow(button, {}), button->size());
        return window->screen()
            ->grabWindow(window->winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage bare = shown();
    // The pixels of the face that differ from the bare one, the dot's square aside.
    const QRect dot(box->pos() + QPoint(30, 30), QSize(20, 20));
    const auto differing = [&] {
        const QImage face = shown();
        int count = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x)
                count += !dot.contains(x, y) && face.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
        }
        return count;
    };

    // The pointer comes from the window's free corner, as a hand would (a move to where
    // the pointer already is goes unnoticed).
    const QPoint aside = testkit::inWindow(&form, {240, 150});
    const QPoint over = testkit::inWindow(button, {20, 60});
    QTest::mouseMove(window, aside);
    QTest::mouseMove(window, over);
    QTRY_VERIFY(button->underMouse());
    QTest::mouseClick(window, Qt::LeftButton, {}, over);
    if (pointerLeaves) {
        QTest::mouseMove(window, aside);
        QTRY_VERIFY(!button->underMouse());
        box->canvas()->pen.color = clRed;
        box->canvas()->pen.width = 4;
        box->canvas()->Ellipse(40, 40, 41, 41);
        QTRY_VERIFY(testkit::isRed(shown().pixelColor(140, 50)));
    }
    QTRY_COMPARE(differing(), 0);
}

QTEST_MAIN(TestPictureButton)
#include "tst_picturebutton.moc"
