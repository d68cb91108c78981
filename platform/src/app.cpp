#include "platform/app.h"

#include "platform/fonts.h"
#include "platform/fpmode.h"

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace platform {

bool haveDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

int reportNoDisplay(const char* program)
{
    std::fprintf(stderr,
                 "%s: no display to open a window on (DISPLAY is not set); run it from a "
                 "desktop session, or under a virtual one with: xvfb-run -a %s\n",
                 program, program);
    return 1;
}

void prepareApplication(QtTexts texts)
{
    installFontSubstitutes();
    // The programs speak French, and so do the platform's own dialogs and messages,
    // whatever the desktop's language.
    static QTranslator qtTexts;
    if (texts == QtTexts::French
        && qtTexts.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // A program with an icon of its own carries it as the resource MAINICON;
    // the others keep the desktop's default one.
    if (QFile::exists(QStringLiteral(":/MAINICON")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

} // namespace platform
