// Quantities as the command line and a page's address type them, and the numbers
// of the data files.

#include <physics/isotopes.h>
#include <physics/quantity.h>

#include <QTest>
#include <cmath>

class TestQuantity : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void numberText_data();
    void numberText();
    void isotopes();
};

void TestQuantity::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    QTest::newRow("millitesla") << "250mT"
                                << "T" << true << 0.25;
    QTest::newRow("kilovolts") << "20kV"
                               << "V" << true << 20e3;
    QTest::newRow("centimetres") << "31.25cm"
                                 << "m" << true << 0.3125;
    QTest::newRow("millimetres") << "3mm"
                                 << "m" << true << 0.003;
    QTest::newRow("metres: m alone is the unit") << "1m"
                                                 << "m" << true << 1.0;
    QTest::newRow("a decimal comma") << "1,5T"
                                     << "T" << true << 1.5;
    QTest::newRow("no unit: the SI unit") << "0.1"
                                          << "T" << true << 0.1;
    QTest::newRow("micro, the micro sign") << "5\u00b5T"
                                           << "T" << true << 5e-6;
    QTest::newRow("micro, the Greek letter") << "5\u03bcT"
                                             << "T" << true << 5e-6;
    QTest::newRow("micro, u") << "5uT"
                              << "T" << true << 5e-6;
    QTest::newRow("nano, pico") << "2pT"
                                << "T" << true << 2e-12;
    QTest::newRow("mega, giga") << "3GV"
                                << "V" << true << 3e9;
    QTest::newRow("a compound unit") << "20kV/m"
                                     << "V/m" << true << 20e3;
    QTest::newRow("an exponent") << "2e-3T"
                                 << "T" << true << 2e-3;
    QTest::newRow("an exponent and a prefix") << "1.5E3mT"
                                              << "T" << true << 1.5;
    QTest::newRow("a blank before the unit") << "1 kV"
                                             << "V" << true << 1e3;
    QTest::newRow("a percentage") << "2%"
                                  << "%" << true << 2.0;
    QTest::newRow("a negative percentage") << "-3%"
                                           << "%" << true << -3.0;
    QTest::newRow("the minus sign") << "\u22123%"
                                    << "%" << true << -3.0;
    QTest::newRow("a point first") << ".5T"
                                   << "T" << true << 0.5;
    QTest::newRow("a pure number") << "2"
                                   << "" << true << 2.0;

    QTest::newRow("another unit") << "1kV"
                                  << "T" << false << 0.0;
    QTest::newRow("unit in the wrong case") << "1t"
                                            << "T" << false << 0.0;
    QTest::newRow("an unknown prefix") << "1xT"
                                       << "T" << false << 0.0;
    QTest::newRow("two prefixes") << "1kmT"
                                  << "T" << false << 0.0;
    QTest::newRow("a prefix alone") << "1k"
                                    << "T" << false << 0.0;
    QTest::newRow("no number") << "T"
                               << "T" << false << 0.0;
    QTest::newRow("empty") << ""
                           << "T" << false << 0.0;
    QTest::newRow("a blank first") << " 1T"
                                   << "T" << false << 0.0;
    QTest::newRow("a blank last") << "1T "
                                  << "T" << false << 0.0;
    QTest::newRow("two blanks") << "1  T"
                                << "T" << false << 0.0;
    QTest::newRow("two decimal points") << "1.2.3T"
                                        << "T" << false << 0.0;
    QTest::newRow("a unit on a pure number") << "2x"
                                             << "" << false << 0.0;
    QTest::newRow("a prefix on a percentage") << "2k%"
                                              << "%" << false << 0.0;
    QTest::newRow("a unit on a percentage") << "2T"
                                            << "%" << false << 0.0;
    QTest::newRow("not finite") << "1e999T"
                                << "T" << false << 0.0;
    QTest::newRow("an exponent without digits is no unit") << "1eT"
                                                           << "T" << false << 0.0;
    QTest::newRow("digits of another script") << "\u0661T"
                                              << "T" << false << 0.0;
}

void TestQuantity::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(bool, read);
    QFETCH(double, value);
    QString error;
    const std::optional<double> parsed = physics::parseQuantity(text, unit, &error);
    QCOMPARE(parsed.has_value(), read);
    if (read) {
        QVERIFY(std::abs(*parsed - value) <= 1e-15 * std::abs(value));
        QVERIFY(error.isEmpty());
    } else {
        // The error names what was typed.
        QVERIFY2(error.contains(QStringLiteral("« %1 »").arg(text)), qPrintable(error));
    }
}

void TestQuantity::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("no trailing noise") << 0.1 << "0.1";
    QTest::newRow("an integer") << 20000.0 << "20000";
    QTest::newRow("small, with an exponent") << 1.234e-12 << "1.234e-12";
    QTest::newRow("every digit kept") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("a negative zero is 0") << -0.0 << "0";
}

void TestQuantity::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(physics::numberText(value), text);
    // Read back, the very same double.
    QCOMPARE(text.toDouble(), value);
}

void TestQuantity::isotopes()
{
    // Names in any case; the ion has lost z electrons.
    const std::optional<physics::Isotope> neon = physics::isotopeFromName("ne20");
    QVERIFY(neon);
    QCOMPARE(neon->name(), QString("Ne20"));
    QCOMPARE(neon->atomicNumber, 10);
    QVERIFY(!physics::isotopeFromName("Ne21"));
    QVERIFY(!physics::isotopeFromName("Ne"));
    // AME2020's carbon 12 is 12 u exactly, by the definition of u; the ion less one
    // electron mass, 1/1823 of u.
    const double u = 1.66053906660e-27;
    QCOMPARE(physics::isotopeFromName("C12")->ionMass(0), 12 * u);
    QVERIFY(std::abs(physics::isotopeFromName("C12")->ionMass(1) - (12 * u - 9.1093837015e-31))
            < 1e-40);
    // Each isotope's mass lies within 0.1 u of its mass number, lightest first, and
    // the list holds every pair the spectrograph shows.
    double previous = 0;
    for (const physics::Isotope& isotope : physics::isotopes()) {
        QVERIFY(std::abs(isotope.atomicMass - isotope.massNumber) < 0.1);
        QVERIFY(isotope.atomicMass > previous);
        previous = isotope.atomicMass;
    }
    for (const char* name : {"H1", "H2", "He3", "He4", "Ne20", "Ne22", "Cl35", "Cl37", "K39", "K41",
                             "Cu63", "Cu65", "U235", "U238"})
        QVERIFY2(physics::isotopeFromName(name), name);
}

QTEST_GUILESS_MAIN(TestQuantity)
#include "tst_quantity.moc"
