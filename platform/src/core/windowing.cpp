#include "platform/core/windowing.h"

#include "platform/core/windowing_p.h"

#include <optional>

#include <QGuiApplication>
#include <QString>

namespace platform {
namespace {

std::optional<Windowing> pretence;

} // namespace

Windowing windowing()
{
    if (pretence)
        return *pretence;
    // Qt names its Wayland plugins "wayland", "wayland-egl" and the like; Qt offers
    // no query for these two abilities, and every Wayland compositor lacks both.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {.placesWindows = false, .grabsMouse = false};
    return {};
}

void pretendWindowing(std::optional<Windowing> pretended)
{
    pretence = pretended;
}

} // namespace platform
