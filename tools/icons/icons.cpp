#include "icons.h"

namespace icons {

// Each program's painter lives in a file named after it.

const std::vector<ProgramIcon>& programIcons()
{
    static const std::vector<ProgramIcon> all = {
        {"cyclotron", &drawCyclotronIcon},
        {"orbites", &drawOrbitesIcon},
        {"spectrographe", &drawSpectrographeIcon},
        {"lanceval", &drawLancevalIcon},
    };
    return all;
}

} // namespace icons
