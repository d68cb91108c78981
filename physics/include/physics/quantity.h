#pragma once

#include "physics/model.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace physics {

// A quantity typed as --set and a page's address take it: a number, with a point or
// a comma ("1.5", "1,5"), an exponent if wanted ("2e-3"), then the unit with an SI
// prefix or none ("250mT", "20kV", "31.25cm", "0.1T", "2%"). A number without its
// unit is in the SI unit itself ("0.1" for B is 0.1 T). The prefixes are p n µ (or u)
// m c k M G; a percentage and a pure number take none. Returns the value in the SI
// unit, or nothing, with what is wrong in `error` in the user's language.
std::optional<double> parseQuantity(const QString& text, const QString& unit, QString* error);

// A number as the data files write it: the shortest text that reads back as the
// same double, with a point ("0.1", "1.2345678901234567e-12", "20000").
QString numberText(double value);

// The values of a model's parameters, checked against their descriptions: what each
// model's value(), number(), set() and reset() share.
class Settings {
public:
    // `defaults` holds each parameter's default as --set spells it.
    explicit Settings(QList<std::pair<QString, QString>> defaults);

    // As physics::Model says of value(), number() and set().
    QString value(const QString& name) const;
    double number(const QString& name) const;
    bool set(const QList<Parameter>& parameters, const QString& name, const QString& text,
             QString* error);
    void reset();

    // A Switch's state, and a List's words.
    bool isOn(const QString& name) const;
    QStringList list(const QString& name) const;

private:
    QList<std::pair<QString, QString>> m_defaults;
    QMap<QString, QString> m_values; // as value() gives them back
    QMap<QString, double> m_numbers; // Numbers, in SI units
};

} // namespace physics
