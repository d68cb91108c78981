// The endurance check, bounded: one animation program, built into this test by its
// name, is driven for tens of thousands of ticks without a window, restarted
// whenever its run ends, and its memory must stay flat. The drive is the one the
// endurance benchmark runs for a million ticks.

#include "animation.h"
#include "endurance.h"

#include <platform/app.h>
#include <platform/canvas.h>
#include <platform/form.h>
#include <platform/fpmode.h>
#include <platform/timer.h>

#include <QtTest>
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

// How many ticks the first run and each later run of a program last before a
// user starts it again (0: the animation never ends).
struct RunLength {
    int first;
    int later;
};

RunLength runLength(const QString& program)
{
    if (program == QLatin1String("globerond"))
        return {15, 16}; // one day; a restart shows the first picture again
    if (program == QLatin1String("spectrographe"))
        return {116, 116}; // the straight run and both half-circles, from the replay point
    if (program == QLatin1String("cyclotron"))
        return {51, 51}; // 50 steps, then the counter shows 50
    return {0, 0};
}

// A stand-in animation whose ticks keep something, to show that the check catches
// memory that grows: either a block of bytes per tick or an object per tick.
class Leaky : public bench::Animation {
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
    platform::Canvas& canvas() override { return *m_form.canvas(); }
    const platform::TraceLayer& trace() override { return m_form.trace(); }
    void clickStart() override { m_timer.setEnabled(true); }
    void callStart() override { m_timer.setEnabled(true); }
    bool runEnded() override { return false; }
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
    void memoryStaysFlat();
    void growthIsCaught_data();
    void growthIsCaught();
};

void TestEndurance::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestEndurance::memoryStaysFlat()
{
    auto animation = bench::makeAnimation();
    const QString program = animation->name();
    const bench::EnduranceReport r = bench::runEndurance(*animation, kTicks, kWarmup);
    qInfo("%s: %ld ticks, %d runs, %.1f s; RSS %ld KiB after warm-up, %ld KiB at most later "
          "(%+ld KiB), %ld KiB at the end; %d -> %d objects; %s",
          qPrintable(program), r.ticks, r.runs, r.seconds, r.rssWarmKiB, r.rssPeakKiB,
          r.growthKiB(), r.rssEndKiB, r.objectsWarm, r.objectsEnd, qPrintable(r.state));

    // Every tick was delivered and drew: the run was not stalled or paused.
    QCOMPARE(r.ticks, kTicks);
    QVERIFY2(r.tracePixels > 0, "nothing is drawn on the surface");
    const RunLength length = runLength(program);
    if (length.first > 0) {
        // Each run ended by itself after its own length and was started again.
        const long rest = kTicks - length.first;
        QCOMPARE(r.runs, static_cast<int>(1 + (rest + length.later - 1) / length.later));
    } else {
        // One start, then the low orbit (39 ticks) and the transfer (325 ticks);
        // every later tick moves the satellite 0.01 along the geostationary orbit.
        QCOMPARE(r.runs, 1);
        const double geo = 1.5 + 0.01 * (kTicks - 364);
        QCOMPARE(r.state, QStringLiteral("TransferPhase 9.3705, GeoAngle %1").arg(geo, 0, 'f', 2));
    }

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
