#include "system/browser.h"

#include <QByteArray>
#include <QString>
#include <emscripten.h>

// The page's side of these calls lives in the page's script (tools/web/page.js):
// Module.orvikPage, when the page defines it, is told what the program does.

// NOLINTBEGIN: Emscripten's macros hold JavaScript, which no C++ check can read.
EM_JS(int, orvik_page_full_screen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(void, orvik_page_set_full_screen, (int on), {
    if (Module.orvikPage && Module.orvikPage.setFullScreen) {
        Module.orvikPage.setFullScreen(!!on);
        return;
    }
    const page = document.documentElement;
    if (on && page.requestFullscreen)
        page.requestFullscreen().catch(function(){});
    else if (!on && document.fullscreenElement)
        document.exitFullscreen().catch(function(){});
});

// A download of a file made in memory. The object address lives on for a while:
// revoked at once, as soon as the link is followed, it may be gone before the
// browser has read it.
EM_JS(void, orvik_page_download, (const char* data, int size, const char* name), {
    const blob = new Blob([HEAPU8.slice(data, data + size)], {
        type:
            'image/png'
    });
    const address = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = address;
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(address); }, 60000);
});

// The clipboard takes a picture only from a page it trusts (https, 127.0.0.1, a
// file), and only in answer to the user; elsewhere the picture is not copied.
EM_JS(void, orvik_page_copy, (const char* data, int size), {
    if (!navigator.clipboard || typeof ClipboardItem != 'function')
        return;
    const blob = new Blob([HEAPU8.slice(data, data + size)], {
        type:
            'image/png'
    });
    navigator.clipboard.write([new ClipboardItem({'image/png' : blob})]).catch(function(error) {
        console.warn('The picture could not be copied: ' + error);
    });
});

// NOLINTEND

namespace platform::browser {

bool isFullScreen()
{
    return orvik_page_full_screen() != 0;
}

void setFullScreen(bool on)
{
    orvik_page_set_full_screen(on ? 1 : 0);
}

void offerDownload(const QByteArray& data, const QString& name)
{
    orvik_page_download(data.constData(), static_cast<int>(data.size()), name.toUtf8().constData());
}

void copyPicture(const QByteArray& png)
{
    orvik_page_copy(png.constData(), static_cast<int>(png.size()));
}

} // namespace platform::browser
