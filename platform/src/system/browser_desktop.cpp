#include "system/browser.h"

// A desktop has no browser around the program: nothing to ask of it.

namespace platform::browser {

bool isFullScreen()
{
    return false;
}

void setFullScreen(bool /*on*/) { }

void offerDownload(const QByteArray& /*data*/, const QString& /*name*/) { }

void copyPicture(const QByteArray& /*png*/) { }

} // namespace platform::browser
