#pragma once

// What differs when a program runs in a web page (Qt for WebAssembly) rather than
// on a desktop. The page is the program's screen: the window is shown on it at the
// largest scale that fits, full screen is the browser's, a saved picture is a
// download, and the page's buttons and address reach the program through here.
// On a desktop every function here does nothing, and active() is false.

#include <QtGlobal>

class QByteArray;
class QString;

namespace platform {

class Classroom;
class Demonstration;

namespace browser {

#ifdef Q_OS_WASM
inline constexpr bool kActive = true;

// Once the application object exists: the faces embedded in the program, which a
// page has no other way to get, and the style the windows are drawn in.
void prepare();
// From now on the page's buttons and queries act on `classroom`; the page's title
// is the window's caption.
void attach(Classroom* classroom, Demonstration* demonstration, const QString& caption);
bool isFullScreen();
// Asks the browser to show the page full screen, or to leave full screen.
void setFullScreen(bool on);
// Offers `data` as a file named `name` for the browser to download.
void offerDownload(const QByteArray& data, const QString& name);
// Puts a PNG picture on the clipboard, where the browser lets the page write to it.
void copyPicture(const QByteArray& png);
#else
inline constexpr bool kActive = false;

inline void prepare() { }
inline void attach(Classroom* /*classroom*/, Demonstration* /*demonstration*/,
                   const QString& /*caption*/)
{
}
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

} // namespace browser
} // namespace platform
