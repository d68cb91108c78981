#pragma once

#include <platform/classroom/demonstration.h>
#include <platform/core/timer.h>

#include <QImage>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace record {

// Where a demonstration stands after one more tick.
enum class Tick {
    Running,     // the tick belongs to the demonstration and more follow
    Last,        // the demonstration is complete with this tick
    AfterEnd,    // the run was already over: the tick showed nothing new
    NotDelivered // the timer is off: there was no tick
};

// Delivers one tick of the demonstration, as the event loop would, and says where
// the demonstration stands after it.
Tick tick(platform::Demonstration& demo);

// What the command line asks for.
struct Options {
    QString program;
    int ticks = 0; // 0: up to the demonstration's own end
    int scale = 1;
    platform::Pace pace = platform::Pace::Normal;
    // The language of the window's texts: French, the programs' own, unless asked.
    QString language = QStringLiteral("fr");
    QString outDir = QStringLiteral(".");
    // What --help or --version prints instead of a recording; empty otherwise.
    QString output;
};

QString usage();

// The options of `record PROGRAM [--ticks N] [--scale S] [--speed V] [--lang L] [--out DIR]`
// (or --help, --version), read by the programs' rules, or, in `error`, one line
// saying what is wrong with them.
std::optional<Options> parseArguments(const QStringList& arguments, QString* error);

// GIF delays are hundredths of a second, and viewers show any delay under 2/100 s
// as 10/100 s. A timer faster than 20 ms therefore gets one frame per few ticks,
// and the delays are rounded so that the time shown so far always stays within
// half a hundredth of the time the ticks took.
class FrameClock {
public:
    // `intervalMs`: the time between two ticks, a fraction of a millisecond at a
    // fast pace.
    explicit FrameClock(double intervalMs);

    int ticksPerFrame() const { return m_ticksPerFrame; }

    // The delay, in 1/100 s, of a frame that shows `ticks` more ticks.
    int delayFor(int ticks);

private:
    double m_interval;
    int m_ticksPerFrame;
    double m_elapsedMs = 0;
    qint64 m_shownCs = 0;
};

// The window keeps its last picture once the run is over: the GIF holds its last
// frame at least this long, in 1/100 s, before it starts over.
constexpr int kFinalHoldCs = 300;

// One frame of a recording: what the window showed after `ticks` ticks, to be
// shown for `delay` hundredths of a second.
struct Frame {
    QImage image;
    int ticks = 0;
    int delay = 0;
};

using FrameSink = std::function<bool(const Frame&)>;
using Progress = std::function<void(int done, int total)>;

// Shows the demonstration's window, clicks it into motion and delivers its ticks,
// `ticks` of them or, with 0, up to its own end, handing each frame to `sink` as it
// is grabbed. Stops early if `sink` returns false. Returns the ticks delivered.
int play(platform::Demonstration& demo, int ticks, const FrameSink& sink,
         const Progress& progress = {});

// Records `options.program` into DIR/PROGRAM.gif and DIR/PROGRAM.png. Nothing is
// left under either name unless it is complete. Returns an empty string, or one
// line saying what failed.
QString recordDemo(const Options& options, const Progress& progress = {});

} // namespace record
