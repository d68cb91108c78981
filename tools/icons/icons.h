#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace icons {

// One program's icon: the program's folder name and the function that paints it
// on blankIcon().
struct ProgramIcon {
    const char* program;
    QImage (*paint)();
};

QImage paintOrbitesIcon();
QImage paintLancevalIcon();

// Every program icon the generator knows, in a fixed order.
const std::vector<ProgramIcon>& programIcons();

QImage paintCyclotronIcon();
QImage paintSpectrographeIcon();

} // namespace icons
