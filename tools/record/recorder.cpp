#include "recorder.h"

#include "demos.h"
#include "gifwriter.h"

#include <platform/classroom/classroom.h>
#include <platform/classroom/commandline.h>
#include <platform/classroom/optiontable.h>
#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/system/language.h>
#include <platform/system/outputfile.h>
#include <platform/widgets/form.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace record {

using platform::nativePath;
using platform::OutputFile;

namespace {

// A demonstration that does not reach its end within this many times its length
// has gone wrong; the recording stops there rather than run forever.
constexpr int kRunawayFactor = 10;

// A whole number from 1 up, written in plain digits.
std::optional<int> positiveNumber(const QString& text)
{
    const QByteArray digits = text.toUtf8();
    int value = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.constData(), end, value);
    if (digits.isEmpty() || failure != std::errc() || stop != end || value < 1)
        return std::nullopt;
    return value;
}

// A left click at the spot, sent through the window as the windowing system would
// deliver it.
void clickOn(const platform::Spot& spot)
{
    QWidget* top = spot.widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, spot.widget->mapTo(top, spot.at));
}

} // namespace

Tick tick(platform::Demonstration& demo)
{
    const bool over = demo.runEnded();
    if (!demo.timer().tick())
        return Tick::NotDelivered;
    if (over)
        return Tick::AfterEnd;
    return demo.complete() ? Tick::Last : Tick::Running;
}

QString usage()
{
    return QStringLiteral("usage: record PROGRAM [--ticks N] [--scale S] [--speed V] [--lang L] "
                          "[--out DIR]\n"
                          "  PROGRAM    one of: %1\n"
                          "  --ticks N  record N ticks (default: the whole demonstration)\n"
                          "  --scale S  render at S times the size, S from 1 to 4 (default 1)\n"
                          "  --speed V  slow, normal or fast: a quarter, the same or twice as\n"
                          "             many ticks a second (default normal)\n"
                          "  --lang L   the language of the window's texts: %2 (default fr)\n"
                          "  --out DIR  write DIR/PROGRAM.gif and DIR/PROGRAM.png (default: .)\n"
                          "  --version  the version\n"
                          "Each option at most once; a value follows its option (--ticks 40)\n"
                          "or is joined to it (--ticks=40), with no blank around it; names\n"
                          "(slow, EN) in capitals or small letters alike.")
        .arg(demos::names().join(QLatin1Char(' ')),
             platform::availableLanguages().join(QStringLiteral(", ")));
}

std::optional<Options> parseArguments(const QStringList& arguments, QString* error)
{
    using platform::shownValue;
    Options options;
    platform::OptionTable table;
    table.options = {
        {.names = {QStringLiteral("h"), QStringLiteral("help")},
         .read =
             [&](const QString&) {
                 options.output = usage() + QLatin1Char('\n');
                 return QString();
             },
         .endsReading = true},
        {.names = {QStringLiteral("v"), QStringLiteral("version")},
         .read =
             [&](const QString&) {
                 options.output = QStringLiteral("record %1\n").arg(platform::programVersion());
                 return QString();
             },
         .endsReading = true},
        {.names = {QStringLiteral("ticks")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<int> ticks = positiveNumber(value);
                 if (!ticks)
                     return QStringLiteral("bad number of ticks '%1': a whole number from 1 to %2")
                         .arg(shownValue(value))
                         .arg(INT_MAX);
                 options.ticks = *ticks;
                 return QString();
             }},
        {.names = {QStringLiteral("scale")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<int> scale = positiveNumber(value);
                 if (!scale || *scale > 4)
                     return QStringLiteral("bad scale '%1': 1, 2, 3 or 4").arg(shownValue(value));
                 options.scale = *scale;
                 return QString();
             }},
        {.names = {QStringLiteral("speed")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<platform::Pace> pace = platform::paceFromName(value);
                 if (!pace)
                     return QStringLiteral("bad speed '%1': slow, normal or fast")
                         .arg(shownValue(value));
                 options.pace = *pace;
                 return QString();
             }},
        {.names = {QStringLiteral("lang")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<QString> code = platform::languageFromName(value);
                 if (!code)
                     return QStringLiteral("bad language '%1': %2")
                         .arg(shownValue(value),
                              platform::availableLanguages().join(QStringLiteral(", ")));
                 options.language = *code;
                 return QString();
             }},
        {.names = {QStringLiteral("out")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 if (value.isEmpty())
                     return QStringLiteral("--out needs a folder");
                 options.outDir = value;
                 return QString();
             }},
    };
    // The one argument that is not an option: the program.
    table.readArguments = [&](const QStringList& programs) {
        const QString known = demos::names().join(QLatin1Char(' '));
        if (programs.isEmpty())
            return QStringLiteral("which program? one of: %1").arg(known);
        if (!demos::names().contains(programs.constFirst()))
            return QStringLiteral("unknown program '%1' (one of: %2)")
                .arg(shownValue(programs.constFirst()), known);
        if (programs.size() > 1)
            return QStringLiteral("one program at a time: '%1' and '%2'")
                .arg(programs.constFirst(), shownValue(programs.at(1)));
        options.program = programs.constFirst();
        return QString();
    };

    const platform::OptionFault fault = platform::readOptions(arguments, table);
    switch (fault.kind) {
    case platform::OptionFault::Kind::None:
        return options;
    case platform::OptionFault::Kind::Unknown:
        *error = QStringLiteral("unknown option '%1'").arg(fault.shownOption());
        break;
    case platform::OptionFault::Kind::ValueToFlag:
        *error = QStringLiteral("%1 takes no value").arg(fault.shownOption());
        break;
    case platform::OptionFault::Kind::NoValue:
        *error = QStringLiteral("%1 needs a value").arg(fault.shownOption());
        break;
    case platform::OptionFault::Kind::Repeated:
        *error = QStringLiteral("%1 given twice").arg(fault.shownOption());
        break;
    case platform::OptionFault::Kind::Argument:
    case platform::OptionFault::Kind::Refused:
        *error = fault.reason;
        break;
    }
    return std::nullopt;
}

FrameClock::FrameClock(double intervalMs)
    : m_interval(std::max(intervalMs, 1.0))
    , m_ticksPerFrame(static_cast<int>(std::ceil(20 / m_interval - 1e-9)))
{
}

int FrameClock::delayFor(int ticks)
{
    m_elapsedMs += ticks * m_interval;
    const auto shown = static_cast<qint64>(std::floor((m_elapsedMs + 5) / 10));
    const qint64 delay = shown - m_shownCs;
    m_shownCs = shown;
    return int(delay);
}

int play(platform::Demonstration& demo, int ticks, const FrameSink& sink, const Progress& progress)
{
    platform::Form& form = demo.form();
    // While a recording runs, ticks come from here alone, at the timer's own pace.
    platform::driveByHand(demo.timer());
    // The frames follow the timer's pace: slow motion shows each tick four times as
    // long, fast motion half as long.
    const platform::Timer& timer = demo.timer();
    FrameClock clock(static_cast<double>(timer.clockInterval()) / timer.ticksPerDelivery());
    // The window comes up as it does on a desktop: shown, then active.
    form.show();
    if (QTest::qWaitForWindowExposed(&form)) {
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }

    clickOn(demo.startSpot());
    QCoreApplication::processEvents();

    const int total = ticks > 0 ? ticks : demo.length();
    const int limit = ticks > 0 ? ticks : kRunawayFactor * demo.length();
    int done = 0;
    int pending = 0;
    auto deliver = [&] {
        // Paint events and layout changes that the ticks caused come first, so the
        // frame is what the window shows now.
        QCoreApplication::processEvents();
        Frame frame{form.grab().toImage().convertToFormat(QImage::Format_RGB32), done,
                    clock.delayFor(pending)};
        pending = 0;
        return sink(frame);
    };
    while (done < limit) {
        const Tick step = tick(demo);
        if (step == Tick::NotDelivered || (ticks == 0 && step == Tick::AfterEnd))
            break;
        ++done;
        ++pending;
        if (progress)
            progress(done, total);
        const bool last = ticks > 0 ? done == ticks : step == Tick::Last;
        if (pending == clock.ticksPerFrame() || last) {
            if (!deliver())
                return done;
        }
        if (last)
            break;
    }
    if (pending > 0)
        deliver();
    return done;
}

QString recordDemo(const Options& options, const Progress& progress)
{
    std::unique_ptr<platform::Demonstration> demo = demos::create(options.program);
    if (!demo)
        return QStringLiteral("unknown program '%1'").arg(options.program);
    demo->timer().setPace(options.pace);
    const QDir dir(options.outDir);
    std::error_code failure;
    std::filesystem::create_directories(nativePath(dir.path()), failure);
    if (failure)
        return QStringLiteral("cannot create the folder %1: %2")
            .arg(dir.path(), QString::fromStdString(failure.message()));

    // Both files are written under temporary names beside the final ones and take
    // those names only once complete.
    OutputFile gifFile(dir.filePath(options.program + QStringLiteral(".gif")));
    OutputFile pngFile(dir.filePath(options.program + QStringLiteral(".png")));
    for (OutputFile* file : {&gifFile, &pngFile}) {
        if (!file->open())
            return file->errorString();
    }

    GifWriter gif(gifFile.device());
    // Each frame is written once the next one has come, so that the last one, the
    // picture the window keeps when the run is over, can be held before the loop.
    Frame last;
    play(
        *demo, options.ticks,
        [&](const Frame& frame) {
            if (!last.image.isNull() && !gif.addFrame(last.image, last.delay))
                return false;
            last = frame;
            return true;
        },
        progress);
    if (last.image.isNull() && gif.errorString().isEmpty())
        return QStringLiteral("%1: the demonstration did not start").arg(options.program);
    if (gif.errorString().isEmpty())
        gif.addFrame(last.image, std::max(last.delay, kFinalHoldCs));
    if (!gif.errorString().isEmpty() || !gif.finish())
        return QStringLiteral("cannot write %1: %2").arg(gifFile.fileName(), gif.errorString());
    // The picture is made in memory and written in one piece: a write that fails
    // inside the PNG library would print its own message beside the tool's line.
    QByteArray png;
    QBuffer pngBytes(&png);
    if (!pngBytes.open(QIODevice::WriteOnly) || !last.image.save(&pngBytes, "PNG"))
        return QStringLiteral("cannot write %1: the picture could not be made")
            .arg(pngFile.fileName());
    if (pngFile.device()->write(png) != png.size())
        return QStringLiteral("cannot write %1: %2")
            .arg(pngFile.fileName(), pngFile.device()->errorString());
    if (!gifFile.commit())
        return gifFile.errorString();
    if (!pngFile.commit()) {
        // Both or neither.
        QFile::remove(gifFile.fileName());
        return pngFile.errorString();
    }
    return {};
}

} // namespace record
