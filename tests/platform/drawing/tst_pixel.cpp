// The pixel-coordinate rule on its own: an integer base plus a real offset, summed in
// extended precision, held as a double and rounded with ties to even, including the
// cases where the extended sum and the ties decide the pixel.

#include <platform/app/app.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/pixel.h>

#include <QTest>
#include <cmath>

using namespace platform;

class TestPixel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pixelCoordRounding_data();
    void pixelCoordRounding();
};

void TestPixel::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestPixel::pixelCoordRounding_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("expected");

    QTest::newRow("0.5 ties down to even 0") << 0 << 0.5 << 0;
    QTest::newRow("1.5 ties up to even 2") << 1 << 0.5 << 2;
    QTest::newRow("2.5 ties down to even 2") << 2 << 0.5 << 2;
    QTest::newRow("-0.5 ties to 0") << 0 << -0.5 << 0;
    QTest::newRow("-1.5 ties to -2") << -1 << -0.5 << -2;
    QTest::newRow("just above a tie rounds up") << 2 << 0.5000001 << 3;
    QTest::newRow("just below a tie rounds down") << 1 << 0.4999999 << 1;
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

void TestPixel::pixelCoordRounding()
{
    QFETCH(int, base);
    QFETCH(double, offset);
    QFETCH(int, expected);
    QCOMPARE(pixelCoord(base, offset), expected);
}

QTEST_MAIN(TestPixel)
#include "tst_pixel.moc"
