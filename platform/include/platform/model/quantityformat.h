#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace platform {

// A quantity written as a textbook writes it: `significant` figures with the
// language's decimal separator, and a unit prefix that keeps the number between 1
// and 1000 (22,9 MHz; 4,30 MeV; 1,60 cm: lengths below a metre take centimetres),
// or, for a unit that takes no prefix in class (kg, J, m/s), a power of ten once the
// number leaves 0,001 to 100 000 (3,32 × 10⁻²⁶ kg; 2,19 × 10⁵ m/s). The number and its
// unit are held together by a no-break space; "%" follows the number as French
// typography has it, "°" sticks to it. Lengths from a kilometre up are written in
// kilometres (35786 km), and durations from a second up in seconds, followed from an
// hour up by the hours and minutes they make (18932 s (5 h 16 min)).
QString formatQuantity(double value, const QString& unit, int significant,
                       const QLocale& locale = QLocale());

// A number as a user types it into a control, with either decimal separator and
// blanks anywhere ("0,25", " 1.5 ", "-3"); nothing for any other text.
std::optional<double> numberFromText(const QString& text);

// A number shown in a control with `decimals` decimals in the locale's separator,
// without grouping (12 500 would read as two numbers).
QString numberText(double value, int decimals, const QLocale& locale = QLocale());

} // namespace platform
