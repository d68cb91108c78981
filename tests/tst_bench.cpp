// The endurance check, bounded: each animation program is driven for tens of
// thousands of ticks without a window, restarted whenever its run ends, and its
// memory must stay flat. The drive is the one the endurance benchmark runs for a
// million ticks.

#include "demos.h"
#include "endurance.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/fpmode.h>
#include <platform/widgets/form.h>

#include <QTest>
#include <cmath>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

namespace {

constexpr long kTicks = 30000;
constexpr long kWarmup = 5000;
// The most drawing calls a program's trace may keep over the drive.
constexpr long kKeptAtMost = 2000;

// A stand-in animation whose ticks keep something, to show that the check catches
// memory that grows: either a block of bytes per tick or an object per tick.
class Leaky : public platform::Demonstration {
public:
    explicit Leaky(bool objects)
        : m_objects(objects)
    {
        m_timer.onTimer = [this](QObject*) {
            if (m_objects) {
                new QObject(&m_form);
            } else {
                m_kept.emplace_back(512, static_cast<char>(m_kept.size()));
            }
            m_form.canvas()->Ellipse(10, 10, 20, 20);
        };
    }

    QString name() const override { return QStringLiteral("leaky"); }
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return m_timer; }
    platform::Spot startSpot() override { return {&m_form, QPoint(10, 10)}; }
    void callStart() override { m_timer.setEnabled(true); }
    bool runEnded() override { return false; }
    int length() const override { return 0; }
    int restartLength() const override { return 0; }
    QString state() override { return {}; }

private:
    bool m_objects;
    platform::Form m_form;
    platform::Timer m_timer;
    std::vector<std::vector<char>> m_kept;
};

} // namespace

class TestEndurance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryStaysFlat_data();
    void memoryStaysFlat();
    void growthIsCaught_data();
    void growthIsCaught();
};

void TestEndurance::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestEndurance::memoryStaysFlat_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : demos::names())
        QTest::newRow(qPrintable(program)) << program;
}

void TestEndurance::memoryStaysFlat()
{
    QFETCH(QString, program);
    auto animation = demos::create(program);
    QVERIFY(animation);
    const bench::EnduranceReport r = bench::runEndurance(*animation, kTicks, kWarmup);
    qInfo("%s: %ld ticks, %d runs, %.1f s; RSS %ld KiB after warm-up, %ld KiB at most later "
          "(%+ld KiB), %ld KiB at the end; %d -> %d objects; %s; drawings kept %ld -> %ld -> %ld",
          qPrintable(program), r.ticks, r.runs, r.seconds, r.rssWarmKiB, r.rssPeakKiB,
          r.growthKiB(), r.rssEndKiB, r.objectsWarm, r.objectsEnd, qPrintable(r.state), r.keptWarm,
          r.keptMost, r.keptEnd);

    // Every tick was delivered and drew: the run was not stalled or paused.
    QCOMPARE(r.ticks, kTicks);
    QVERIFY2(r.tracePixels > 0, "nothing is drawn on the surface");
    const int first = animation->length();
    const int later = animation->restartLength();
    if (later > 0) {
        // Each run ended by itself after its own length and was started again.
        const long rest = kTicks - first;
        QCOMPARE(r.runs, static_cast<int>(1 + (rest + later - 1) / later));
    } else {
        // One start, then the low orbit (39 ticks) and the transfer (325 ticks);
        // every later tick moves the satellite 0.01 along the geostationary orbit.
        QCOMPARE(r.runs, 1);
        const double geo = 1.5 + 0.01 * (kTicks - 364);
        QCOMPARE(r.state, QStringLiteral("TransferPhase 9.3705, GeoAngle %1").arg(geo, 0, 'f', 2));
    }

    // The calls the trace keeps to draw them again at another scale stay few: the
    // same dot drawn again takes no more room, a repaint drops what it wipes, and
    // the list never comes near the bound where it would turn into a picture
    // (orbites, which never ends, settles at about 1 600 calls; bench/README.md).
    QVERIFY(!r.keptFlattened);
    QVERIFY2(r.keptMost <= kKeptAtMost,
             qPrintable(QStringLiteral("%1 drawing calls kept").arg(r.keptMost)));
    QVERIFY(r.keptEnd > 0);

    // Nothing is kept per tick: no drawing calls recorded, no objects made, and the
    // resident memory stays within the tolerance of its level after the warm-up.
    QCOMPARE(r.recordedCalls, 0);
    QCOMPARE(r.objectsEnd, r.objectsWarm);
    QVERIFY(r.samples >= 100);
    if (kAddressSanitizer) {
        // AddressSanitizer holds freed blocks back in its quarantine (up to 256 MiB)
        // and keeps its own records of every allocation, so resident memory grows
        // there whatever the program does. The plain build checks it; here
        // LeakSanitizer checks at the exit that nothing is lost.
        qInfo("resident memory not judged under AddressSanitizer");
        return;
    }
    QVERIFY2(r.growthKiB() <= bench::kFlatToleranceKiB,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up")
                            .arg(r.growthKiB())));
}

void TestEndurance::growthIsCaught_data()
{
    QTest::addColumn<bool>("objects");
    QTest::newRow("512 bytes kept per tick") << false;
    QTest::newRow("an object kept per tick") << true;
}

void TestEndurance::growthIsCaught()
{
    QFETCH(bool, objects);
    Leaky leaky(objects);
    const bench::EnduranceReport r = bench::runEndurance(leaky, kTicks, kWarmup);
    QCOMPARE(r.ticks, kTicks);
    QVERIFY(!r.flat());
    if (objects)
        QCOMPARE(r.objectsEnd - r.objectsWarm, static_cast<int>(kTicks - kWarmup));
    else
        QVERIFY(r.growthKiB() > bench::kFlatToleranceKiB);
}

QTEST_MAIN(TestEndurance)
#include "tst_bench.moc"
