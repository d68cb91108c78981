// Clearing a trace natively on Wayland, under a real compositor (weston, started by
// under_weston.sh): the programs whose gestures wipe their window (orbites' and
// spectrographe's double click, cyclotron's restart) are played on Qt's Wayland
// plugin, and the compositor's own screen, captured with weston-screenshooter,
// shows the window where it was before the gesture, with the trace gone. Hiding
// and showing the window would have let the compositor put it somewhere else, and
// holding the mouse across it would have printed Qt's warning that only popups
// may: no message of Qt's may be printed at all.

#include "testkit.h"

#include "demos.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/form.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <optional>

namespace {

// Every warning or error Qt prints while the test runs.
QStringList messages;
QtMessageHandler standard = nullptr;

void keepMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
    standard(type, context, text);
}

// The compositor's whole screen, as weston-screenshooter saves it into `folder`.
QImage screenshot(const QString& folder)
{
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    QImage shot;
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        shot = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
        dir.remove(name);
    }
    return shot;
}

// Where the picture `window` lies on `screen`, pixel for pixel, if it does.
std::optional<QPoint> find(const QImage& screen, const QImage& window)
{
    const QImage picture = window.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const auto rowBytes = size_t(width) * sizeof(QRgb);
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        for (int x = 0; x + width <= screen.width(); ++x) {
            bool same = true;
            for (int row = 0; row < picture.height() && same; ++row)
                same = std::memcmp(screen.constScanLine(y + row) + size_t(x) * sizeof(QRgb),
                                   picture.constScanLine(row), rowBytes)
                    == 0;
            if (same)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Takes screenshots until one shows `window` (the compositor shows a new frame of
// the window a moment after the program drew it), and says where.
std::optional<QPoint> findOnScreen(const QString& folder, const QImage& window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        const QImage shot = screenshot(folder);
        if (shot.isNull())
            return std::nullopt;
        if (const std::optional<QPoint> at = find(shot, window))
            return at;
        QTest::qWait(50);
    }
    return std::nullopt;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clearingLeavesWindowInPlace_data();
    void clearingLeavesWindowInPlace();
};

void TestWayland::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName()));
    standard = qInstallMessageHandler(keepMessages);
}

void TestWayland::clearingLeavesWindowInPlace_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("gesture");

    QTest::newRow("orbites, double click") << "orbites" << 420 << "double click";
    QTest::newRow("spectrographe, double click") << "spectrographe" << 60 << "double click";
    QTest::newRow("cyclotron, restart") << "cyclotron" << 30 << "click";
}

void TestWayland::clearingLeavesWindowInPlace()
{
    QFETCH(QString, program);
    QFETCH(int, ticks);
    QFETCH(QString, gesture);
    QTemporaryDir shots;
    QVERIFY(shots.isValid());
    messages.clear();

    std::unique_ptr<platform::Demonstration> demo = demos::create(program);
    QVERIFY(demo);
    platform::Form& form = demo->form();
    platform::driveByHand(demo->timer());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    testkit::click(demo->startSpot());
    QCOMPARE(testkit::ticks(&demo->timer(), ticks), ticks);
    QCoreApplication::processEvents();
    QVERIFY(!demo->trace().isEmpty());
    const QImage drawn = testkit::screen(&form);
    const std::optional<QPoint> before = findOnScreen(shots.path(), drawn);
    QVERIFY2(before, "the window with its trace is not on the compositor's screen");

    const platform::Spot spot = demo->startSpot();
    if (gesture == "double click")
        testkit::doubleClick(spot.widget, spot.at);
    else
        testkit::click(spot);
    QCoreApplication::processEvents();

    QVERIFY(form.isVisible());
    QVERIFY(demo->trace().isEmpty());
    const QImage cleared = testkit::screen(&form);
    QVERIFY(cleared != drawn);
    const std::optional<QPoint> after = findOnScreen(shots.path(), cleared);
    QVERIFY2(after, "the cleared window is not on the compositor's screen");
    QCOMPARE(*after, *before);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
