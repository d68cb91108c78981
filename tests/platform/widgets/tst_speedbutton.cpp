// The speed button: the mouse handlers it raises, that it never takes the focus, and
// that the window's drawings lie over it.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/widgets/form.h>
#include <platform/widgets/speedbutton.h>

#include <QTest>

using namespace platform;

using testkit::MouseSheet;

class TestSpeedButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void speedButtonMouse_data();
    void speedButtonMouse();
    void speedButtonLiesBelowTheTrace();
};

void TestSpeedButton::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestSpeedButton::speedButtonMouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("left click") << "click" << QStringList{"down(L)", "click", "up(L)"};
    QTest::newRow("double click: one click, then the double click")
        << "double" << QStringList{"down(L)", "click", "up(L)", "dbl", "down(L)", "up(L)"};
    QTest::newRow("released off the button: no click")
        << "drag-off" << QStringList{"down(L)", "up(L)"};
    QTest::newRow("right button: no click") << "right" << QStringList{"down(R)", "up(R)"};
}

void TestSpeedButton::speedButtonMouse()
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

void TestSpeedButton::speedButtonLiesBelowTheTrace()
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
    testkit::click(button, {10, 10});
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, {70, 40})));
}

QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"
