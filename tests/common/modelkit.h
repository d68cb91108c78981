#pragma once

// What the tests of the quantitative models ask of a model, whichever it is: set it
// as --set would, read a readout or a column of its rows by name, and compare
// figures to a published answer within a relative margin.

#include <physics/model.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cmath>

namespace modelkit {

// Sets `model` as `sets` say (name=value, as --set takes them); a refused value fails
// the test with the model's reason.
inline void configure(physics::Model& model, const QStringList& sets)
{
    for (const QString& set : sets) {
        const qsizetype equals = set.indexOf(QLatin1Char('='));
        QString error;
        if (!model.set(set.left(equals), set.mid(equals + 1), &error))
            QFAIL(qPrintable(set + QStringLiteral(": ") + error));
    }
}

// A readout's value in SI units, NaN (and a warning) where the model has none of
// that name.
inline double readout(const physics::Model& model, const QString& name)
{
    for (const physics::Readout& one : model.readouts()) {
        if (one.name == name)
            return one.value;
    }
    qWarning("no readout %s", qPrintable(name));
    return std::nan("");
}

// A column's place in the rows, -1 where there is none of that name.
inline qsizetype column(const physics::Model& model, const QString& name)
{
    const QList<physics::Column> columns = model.columns();
    for (qsizetype k = 0; k < columns.size(); ++k) {
        if (columns.at(k).name == name)
            return k;
    }
    return -1;
}

// Whether `got` is `want` within `relative` of it.
inline bool near(double got, double want, double relative)
{
    return std::abs(got - want) <= relative * std::abs(want);
}

} // namespace modelkit
