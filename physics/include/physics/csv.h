#pragma once

#include "physics/model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace physics {

// A run's data as a spreadsheet reads it: a header row naming each column with its
// unit ("t (s)", "x1 (m)", "Ek1 (J)"), then one row per computed step, each number
// at full precision with a point, lines ended by a line feed.
QByteArray runCsv(const Model& model);
QString csvHeader(const QList<Column>& columns);
QString csvRow(const QList<double>& row);

// The readouts as `quantity,value,unit` lines, in SI units; an energy a textbook
// gives in electronvolts too has a second line in eV (Ek_exit,4.3e-12,J then
// Ek_exit,2.7e7,eV).
QByteArray readoutsCsv(const QList<Readout>& readouts);

} // namespace physics
