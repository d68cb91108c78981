#pragma once

#include <QtGlobal>

// Which system the shared layer is built for, asked in this one place. Code that
// exists for one system alone lives in a file named for it (process_win.cpp,
// outputfile_unix.cpp, browser_wasm.cpp), chosen by platform/CMakeLists.txt; shared
// code that only needs to know asks these constants.
namespace platform::os {

// In a web page, through Qt for WebAssembly.
inline constexpr bool kWebPage =
#ifdef Q_OS_WASM
    true;
#else
    false;
#endif

// On a free desktop: a Unix other than macOS, outside a web page. There the session
// is X11 or Wayland, found through DISPLAY and WAYLAND_DISPLAY, and the language of
// messages is read from the environment as gettext reads it.
inline constexpr bool kFreeDesktop =
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
    true;
#else
    false;
#endif

} // namespace platform::os
