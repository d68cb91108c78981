#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace physics {

// One isotope of the table: its element, mass number and the neutral atom's mass.
struct Isotope {
    QString symbol;    // "Ne"
    int massNumber;    // 20
    int atomicNumber;  // 10: the electrons a neutral atom holds
    double atomicMass; // u, the neutral atom's, ground state

    // "Ne20", as the ions' parameter spells it.
    QString name() const;
    // The mass of the ion that has lost `charge` electrons, kg.
    double ionMass(int charge) const;
};

// The isotopes the models know, lightest first: H1, H2, He3, He4, ..., U235, U238.
const QList<Isotope>& isotopes();
// Their names, in the same order.
QStringList isotopeNames();
// The isotope a name gives ("Ne20", "ne20", "NE20": symbol then mass number).
std::optional<Isotope> isotopeFromName(const QString& name);

} // namespace physics
