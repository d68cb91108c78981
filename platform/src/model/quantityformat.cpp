#include "platform/model/quantityformat.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace platform {
namespace {

const QChar kNoBreakSpace(0x00A0);

struct Prefix {
    int exponent;
    const char16_t* symbol;
};

// The prefixes of the thousands, largest first, and the centimetre's.
constexpr std::array<Prefix, 10> kPrefixes{{{12, u"T"},
                                            {9, u"G"},
                                            {6, u"M"},
                                            {3, u"k"},
                                            {0, u""},
                                            {-3, u"m"},
                                            {-6, u"µ"},
                                            {-9, u"n"},
                                            {-12, u"p"},
                                            {-15, u"f"}}};

// The units a class writes with a prefix: a megahertz, a kilovolt, a millitesla,
// a microsecond. A kilogram has its prefix already, and nobody writes km/s for a
// particle's speed or GJ for its energy.
bool takesPrefix(const QString& unit)
{
    static const QStringList units{QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("Hz"),
                                   QStringLiteral("V"), QStringLiteral("T"), QStringLiteral("eV"),
                                   QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("V/m"),
                                   QStringLiteral("N")};
    return units.contains(unit);
}

QString superscript(int exponent)
{
    static const std::array<char16_t, 10> digits{u'⁰', u'¹', u'²', u'³', u'⁴',
                                                 u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString text;
    if (exponent < 0)
        text += QChar(u'⁻');
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += QChar(digits.at(static_cast<std::size_t>(digit.digitValue())));
    return text;
}

// The decimal exponent of |value| once rounded to `significant` figures: 999.96 at
// three figures is 1.00e3, not 9.9996e2.
int roundedExponent(double value, int significant)
{
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, significant - 1 - exponent);
    if (std::abs(std::round(value * scale)) >= std::pow(10.0, significant))
        ++exponent;
    return exponent;
}

// `value` with `significant` figures, knowing its rounded exponent.
QString figures(double value, int exponent, int significant, const QLocale& locale)
{
    const int decimals = std::max(0, significant - 1 - exponent);
    return numberText(value, decimals, locale);
}

QString joined(const QString& number, const QString& unit)
{
    if (unit.isEmpty())
        return number;
    if (unit == QStringLiteral("°"))
        return number + unit;
    return number + kNoBreakSpace + unit;
}

} // namespace

QString numberText(double value, int decimals, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(value, 'f', decimals);
    // -0,00 is 0,00.
    if (text.startsWith(plain.negativeSign())) {
        bool zero = true;
        for (const QChar c : text)
            zero = zero && (!c.isDigit() || c == QLatin1Char('0'));
        if (zero)
            text.remove(0, plain.negativeSign().size());
    }
    return text;
}

QString formatQuantity(double value, const QString& unit, int significant, const QLocale& locale)
{
    significant = std::max(1, significant);
    if (!std::isfinite(value))
        return joined(QStringLiteral("—"), unit);
    if (value == 0)
        return joined(QStringLiteral("0"), unit);
    const int exponent = roundedExponent(value, significant);
    // The figures of `value` written out, or with a power of ten past 100 000.
    const auto plainOrPower = [&](double number, int power) {
        if (power < 5)
            return figures(number, power, significant, locale);
        return figures(number / std::pow(10.0, power), 0, significant, locale)
            + QStringLiteral(" × 10") + superscript(power);
    };
    // Lengths from a kilometre up read in kilometres, as orbits are given (35786 km,
    // not 35,79 Mm); durations from a second up in seconds, never kiloseconds, with
    // the hours and minutes beside them from an hour up (5578 s (1 h 33 min)).
    if (unit == QStringLiteral("m") && exponent >= 3)
        return joined(exponent < 9 ? figures(value / 1e3, exponent - 3, significant, locale)
                                   : plainOrPower(value / 1e3, exponent - 3),
                      QStringLiteral("km"));
    if (unit == QStringLiteral("s") && exponent >= 0) {
        QString text = joined(plainOrPower(value, exponent), unit);
        if (std::abs(value) >= 3600) {
            long long minutes = std::llround(std::abs(value) / 60);
            text += QStringLiteral(" (%1%2h%2%3%2min)")
                        .arg(minutes / 60)
                        .arg(kNoBreakSpace)
                        .arg(minutes % 60);
        }
        return text;
    }
    if (takesPrefix(unit)) {
        // Below a metre and down to a centimetre, lengths read in centimetres.
        if (unit == QStringLiteral("m") && exponent >= -2 && exponent < 0)
            return joined(figures(value * 100, exponent + 2, significant, locale),
                          QStringLiteral("cm"));
        for (const Prefix& prefix : kPrefixes) {
            if (exponent >= prefix.exponent || prefix.exponent == kPrefixes.back().exponent) {
                const double scaled = value / std::pow(10.0, prefix.exponent);
                return joined(figures(scaled, exponent - prefix.exponent, significant, locale),
                              QString::fromUtf16(prefix.symbol) + unit);
            }
        }
    }
    if (exponent >= -3 && exponent < 5)
        return joined(figures(value, exponent, significant, locale), unit);
    const double mantissa = value / std::pow(10.0, exponent);
    return joined(figures(mantissa, 0, significant, locale) + QStringLiteral(" × 10")
                      + superscript(exponent),
                  unit);
}

std::optional<double> numberFromText(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(' '));
    plain.remove(kNoBreakSpace);
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // A minus sign as a typographer types it.
    plain.replace(QChar(0x2212), QLatin1Char('-'));
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform
