#include "platform/app.h"

#include "platform/fonts.h"

#include "browser.h"
#include "platform/fpmode.h"

#include <QFile>
#include <QIcon>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool haveDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

ApplicationArguments::ApplicationArguments(int argc, char** argv)
    : m_argc(argc)
    , m_argv(argv, argv + argc)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
    bool chosen = isSet("QT_QPA_PLATFORM");
    for (int k = 1; k < argc && !chosen; ++k)
        chosen = std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0;
    if (!chosen && isSet("DISPLAY")) {
        static char option[] = "-platform";
        static char xcb[] = "xcb";
        static char xcbThenWayland[] = "xcb;wayland";
        char* platform = isSet("WAYLAND_DISPLAY") ? xcbThenWayland : xcb;
        m_chosen = platform;
        // After the program's name, before its own arguments.
        const auto at = m_argv.begin() + std::min(argc, 1);
        m_argv.insert(at, {option, platform});
        m_argc += 2;
    }
#endif
    // Programs read their arguments up to argc; C's rule of a null after the last
    // is kept all the same.
    m_argv.push_back(nullptr);
}

int reportNoDisplay(const char* program)
{
    std::fprintf(stderr,
                 "%s: no display to open a window on (DISPLAY is not set); run it from a "
                 "desktop session, or under a virtual one with: xvfb-run -a %s\n",
                 program, program);
    return 1;
}

int takeCommandLine(int argc, char** argv, const char* program, ProgramKind kind,
                    ClassroomOptions* options)
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    CommandLine line = readCommandLine(arguments, QString::fromUtf8(program), kind);
    // What is printed here comes before the application object, which translations
    // need: where there is something to print in another language than French, a
    // short-lived core application carries them while the line is read again.
    if ((!line.output.isEmpty() || !line.error.isEmpty())
        && QCoreApplication::instance() == nullptr) {
        QString language = languageOnCommandLine(arguments);
        if (!availableLanguages().contains(language))
            language = systemLanguage();
        if (language != sourceLanguage()) {
            static int coreArgc = 1;
            static char* coreArgv[] = {argv[0], nullptr};
            const QCoreApplication core(coreArgc, coreArgv);
            installLanguage(language);
            line = readCommandLine(arguments, QString::fromUtf8(program), kind);
        }
    }
    if (!line.output.isEmpty()) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!line.error.isEmpty())
        std::fprintf(stderr, "%s\n", line.error.toLocal8Bit().constData());
    if (!line.proceed)
        return line.status;
    *options = line.options;
    return -1;
}

QString startLanguage(const ClassroomOptions& options)
{
    return options.language.isEmpty() ? systemLanguage() : options.language;
}

void prepareApplication(const QString& language, QtTexts qtTexts)
{
    browser::prepare();
    installFontSubstitutes();
    // The programs speak French unless asked otherwise, and so do the platform's own
    // dialogs and messages.
    installLanguage(language, qtTexts);
    // A program with an icon of its own carries it as the resource MAINICON;
    // the others keep the desktop's default one.
    if (QFile::exists(QStringLiteral(":/MAINICON")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

} // namespace platform
