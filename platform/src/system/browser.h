#pragma once

// What differs when a program runs in a web page (Qt for WebAssembly) rather than
// on a desktop, as the classroom uses it: full screen is the browser's, a saved
// picture is a download, a copied one goes to the browser's clipboard. The page's
// own entry points, through which its buttons and address reach the program, are in
// page.h. On a desktop every function here does nothing, and active() is false.

#include <QtGlobal>

class QByteArray;
class QString;

namespace platform::browser {

#ifdef Q_OS_WASM
inline constexpr bool kActive = true;

bool isFullScreen();
// Asks the browser to show the page full screen, or to leave full screen.
void setFullScreen(bool on);
// Offers `data` as a file named `name` for the browser to download.
void offerDownload(const QByteArray& data, const QString& name);
// Puts a PNG picture on the clipboard, where the browser lets the page write to it.
void copyPicture(const QByteArray& png);
#else
inline constexpr bool kActive = false;

inline bool isFullScreen()
{
    return false;
}
inline void setFullScreen(bool /*on*/) { }
inline void offerDownload(const QByteArray& /*data*/, const QString& /*name*/) { }
inline void copyPicture(const QByteArray& /*png*/) { }
#endif

// Whether the program runs in a web page.
constexpr bool active()
{
    return kActive;
}

} // namespace platform::browser
