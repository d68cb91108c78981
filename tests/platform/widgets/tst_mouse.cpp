// How mouse events reach the handlers of a window and its labels: the order of
// mouse-down, click, double click and mouse-up for each button, a label with no
// handler swallowing clicks, and the release that still comes after a handler has
// hidden and shown the window.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/fpmode.h>
#include <platform/widgets/control.h>
#include <platform/widgets/form.h>
#include <platform/widgets/label.h>
#include <platform/widgets/mouse.h>

#include <QTest>

using namespace platform;

using testkit::MouseSheet;

class TestMouse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void mouseHandlerOrder_data();
    void mouseHandlerOrder();
    void labelWithoutHandlerSwallowsClicks();
    void releaseComesBackAfterHandlerHidesWindow_data();
    void releaseComesBackAfterHandlerHidesWindow();
    void mouseTakenOnlyWhereWindowReallyHides_data();
    void mouseTakenOnlyWhereWindowReallyHides();
};

void TestMouse::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestMouse::mouseHandlerOrder_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");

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

void TestMouse::mouseHandlerOrder()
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
        testkit::press(widget, at, button);
        testkit::release(&sheet.form, sheet.background(), button);
    }
    QCOMPARE(sheet.log, expected);
}

void TestMouse::labelWithoutHandlerSwallowsClicks()
{
    MouseSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    testkit::click(sheet.bare, sheet.bare->rect().center());
    testkit::doubleClick(sheet.bare, sheet.bare->rect().center());
    testkit::click(sheet.bare, sheet.bare->rect().center(), Qt::RightButton);
    QCOMPARE(sheet.log, QStringList());

    // The same click beside the label reaches the window.
    testkit::click(&sheet.form, sheet.bare->geometry().bottomRight() + QPoint(20, 5));
    QCOMPARE(sheet.log, (QStringList{"form:down(L)", "form:click", "form:up(L)"}));
}

void TestMouse::releaseComesBackAfterHandlerHidesWindow_data()
{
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

void TestMouse::releaseComesBackAfterHandlerHidesWindow()
{
    QFETCH(QString, target);
    QFETCH(QString, gesture);
    QFETCH(QString, hider);
    QFETCH(QStringList, expected);

    MouseSheet sheet;
    Control* control = target == "form" ? static_cast<Control*>(&sheet.form) : sheet.bound;
    const QPoint at = target == "form" ? sheet.background() : sheet.bound->rect().center();
    auto hideAndShow = [&] {
        sheet.form.hide();
        sheet.form.showForm();
        sheet.log << QStringLiteral("hidden and shown");
    };
    if (hider == "dbl") {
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
    sheet.listen(control, target);
    sheet.log.clear();
    testkit::click(sheet.bare, sheet.bare->rect().center());
    testkit::click(&sheet.form, sheet.background());
    QCOMPARE(sheet.log, (QStringList{"form:down(L)", "form:click", "form:up(L)"}));
}

void TestMouse::mouseTakenOnlyWhereWindowReallyHides_data()
{
    QTest::addColumn<bool>("compositorPlaces");
    QTest::newRow("the program places its windows: hidden, the mouse taken") << false;
    QTest::newRow("the compositor places them: not hidden, nothing taken") << true;
}

// A double click whose handler clears the window: while the button is still down,
// the control holds the mouse only if the window was really hidden. Where only
// popups may take the mouse, trying would print a warning; there the window is
// repainted in place, and the release reaches the control all the same.
void TestMouse::mouseTakenOnlyWhereWindowReallyHides()
{
    QFETCH(bool, compositorPlaces);
    const testkit::CompositorPlacesWindows compositor(compositorPlaces);

    MouseSheet sheet;
    const NotifyEvent logged = sheet.form.mouse.onDblClick;
    sheet.form.mouse.onDblClick = [&](QObject* sender) {
        logged(sender);
        sheet.form.hideForm();
        sheet.form.showForm();
    };
    QVERIFY(testkit::showAndActivate(sheet.form));
    sheet.log.clear();

    // Who holds the mouse when the last release arrives, before the control has
    // seen it.
    struct GrabWatcher : QObject {
        QList<QWidget*> atRelease;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                atRelease << QWidget::mouseGrabber();
            return false;
        }
    } watcher;
    sheet.form.installEventFilter(&watcher);
    testkit::doubleClick(&sheet.form, sheet.background());
    QCOMPARE(sheet.log,
             (QStringList{"form:down(L)", "form:click", "form:up(L)", "form:dbl", "form:down(L)",
                          "form:up(L)"}));
    QCOMPARE(watcher.atRelease.size(), 2);
    QCOMPARE(watcher.atRelease.last(), compositorPlaces ? nullptr : &sheet.form);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
