// record: plays the demonstration of one of the suite's animation programs on
// Qt's offscreen platform and writes what the window shows as an animated GIF and
// a PNG of its last frame.

#include "recorder.h"

#include <platform/app/app.h>
#include <platform/drawing/fpmode.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <unistd.h>

namespace {

// Qt's notices about the offscreen platform (no runtime folder, no window to
// raise) say nothing about the recording; only its errors are passed on.
QtMessageHandler standard = nullptr;

void passOnErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        standard(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    QString error;
    const std::optional<record::Options> options = record::parseArguments(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "record: %s (record --help lists the options)\n", qPrintable(error));
        return 2;
    }
    if (!options->output.isEmpty()) {
        std::fputs(qPrintable(options->output), stdout);
        return 0;
    }

    // No window is ever opened on a screen: the program runs offscreen, at the scale
    // asked for, whatever the session's own settings are.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options->scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_USE_PHYSICAL_DPI");

    standard = qInstallMessageHandler(passOnErrors);
    platform::setFloatingPointMode();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The window speaks the language asked for (French unless told). The tool itself
    // speaks English, and so do the reasons it gives for a failure ("No space left
    // on device"), which come from Qt's texts and, since the application object
    // took the session's locale, from the system's.
    platform::prepareApplication(options->language, platform::QtTexts::English);
    std::setlocale(LC_MESSAGES, "C");

    // On a terminal, one line that counts the ticks, rewritten in place and wiped
    // at the end.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    record::Progress progress;
    if (terminal) {
        progress = [&](int done, int total) {
            std::fprintf(stderr, "\rrecord: %s, tick %d of %d", qPrintable(options->program), done,
                         std::max(done, total));
            std::fflush(stderr);
        };
    }
    error = record::recordDemo(*options, progress);
    if (terminal)
        std::fputs("\r\033[K", stderr);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "record: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
