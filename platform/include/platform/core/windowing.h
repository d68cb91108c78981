#pragma once

namespace platform {

// What the windowing system lets a program decide about its own top-level windows.
// On X11 (XWayland included) and on Windows a program places its windows, a window
// hidden and shown again comes back where it was, and any window may take the
// mouse. Natively on Wayland the compositor places every window, anew each time it
// is shown, a window cannot learn or set where it is, and only popups take the
// mouse (Qt prints a warning for any other window that tries).
struct Windowing {
    bool placesWindows = true;
    bool grabsMouse = true;
};

// What the platform that Qt runs on allows.
Windowing windowing();

} // namespace platform
