#pragma once

#include <QStringList>

namespace platform {

// The system's own stand-ins for "MS Sans Serif", tried before the free faces:
// none but on Windows (fonts_win.cpp, fonts_unix.cpp).
QStringList systemSansSerifSubstitutes();

} // namespace platform
