#pragma once

// What differs when a program runs in a web page (Qt for WebAssembly) rather than
// on a desktop, as the classroom uses it: full screen is the browser's, a saved
// picture is a download, a copied one goes to the browser's clipboard. The page's
// own entry points, through which its buttons and address reach the program, are in
// page.h. They are the browser's in browser_wasm.cpp; on a desktop
// (browser_desktop.cpp) every function here does nothing, and active() is false.

#include "core/os.h"

class QByteArray;
class QString;

namespace platform::browser {

// Whether the program runs in a web page.
constexpr bool active()
{
    return os::kWebPage;
}

bool isFullScreen();
// Asks the browser to show the page full screen, or to leave full screen.
void setFullScreen(bool on);
// Offers `data` as a file named `name` for the browser to download.
void offerDownload(const QByteArray& data, const QString& name);
// Puts a PNG picture on the clipboard, where the browser lets the page write to it.
void copyPicture(const QByteArray& png);

} // namespace platform::browser
