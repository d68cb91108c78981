#pragma once

#include <platform/classroom/demonstration.h>

namespace platform {
class Classroom;
}

#include <QString>
#include <QStringList>
#include <memory>

// The suite's animation programs, each with its real form and its driver, for the
// tools that play any of them: the recorder and the benchmarks.
namespace demos {

// The programs' names, in the order of the suite.
QStringList names();

// The demonstration of `program`, its window created but not shown; null for a name
// that is not one of names().
std::unique_ptr<platform::Demonstration> create(const QString& program);

// Gives `classroom`, made on the window of `program`'s demonstration, that program's
// model window, as the program does with no option given; false for a name that is
// not one of names().
bool attachModel(const QString& program, platform::Classroom& classroom);

} // namespace demos
