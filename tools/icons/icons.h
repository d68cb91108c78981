#pragma once

#include "ico.h"

#include <vector>

namespace icons {

// One program's icon: the program's folder name, which is also the icon's name on
// a desktop, and the function that draws it with paintIcon().
struct ProgramIcon {
    const char* program;
    void (*draw)(IconPainter&);
};

void drawOrbitesIcon(IconPainter& painter);
void drawLancevalIcon(IconPainter& painter);

// Every program icon the generator knows, in a fixed order.
const std::vector<ProgramIcon>& programIcons();

void drawCyclotronIcon(IconPainter& painter);
void drawSpectrographeIcon(IconPainter& painter);

} // namespace icons
