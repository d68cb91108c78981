// The recording tool, run for real: each program's window on the offscreen
// platform, clicked into motion and ticked by the recorder, its frames compared
// with what the program's drawing surface holds at the same tick; the written GIF
// decoded back with giflib; and the executable's answers to bad arguments,
// unwritable places, full disks and links in place of its files.

#include "testkit.h"

#include "demos.h"
#include "recorder.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/form.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gif_lib.h>
#include <sys/resource.h>

namespace {

const QString kRecord = QStringLiteral(RECORD_EXECUTABLE);

// The frame's pixels where the surface holds a drawing, against the drawing. The
// drawings lie under the windowed controls (edit boxes) of the window, so pixels
// that such a control covers are left out. Returns an empty string when they all
// match, else the first difference; `compared` counts the pixels compared.
QString compareWithTrace(const QImage& frame, platform::Demonstration& demo, int* compared)
{
    *compared = 0;
    platform::TraceLayer& layer = demo.trace();
    if (layer.isEmpty())
        return {};
    const QImage trace = layer.image().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = trace.devicePixelRatio();
    QWidget& surface = demo.surface();
    platform::Form& form = demo.form();
    const QPoint origin = surface.mapTo(&form, QPoint(0, 0)) * ratio;
    QList<QRect> covered;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->property("windowed").toBool()
            && !child->isAncestorOf(&surface))
            covered << QRect(child->geometry().topLeft() * ratio, child->geometry().size() * ratio);
    }
    for (int y = 0; y < trace.height(); ++y) {
        for (int x = 0; x < trace.width(); ++x) {
            const QRgb drawn = trace.pixel(x, y);
            if (qAlpha(drawn) != 255)
                continue;
            const QPoint at = origin + QPoint(x, y);
            if (!frame.rect().contains(at))
                continue;
            if (std::any_of(covered.begin(), covered.end(),
                            [&](const QRect& r) { return r.contains(at); }))
                continue;
            ++*compared;
            const QRgb shown = frame.pixel(at);
            if ((shown & RGB_MASK) != (drawn & RGB_MASK))
                return QStringLiteral("pixel (%1,%2) shows #%3, the drawing holds #%4")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(shown & RGB_MASK, 6, 16, QLatin1Char('0'))
                    .arg(drawn & RGB_MASK, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// The whole frames of a GIF, each frame composed over the ones before it, its
// transparent pixels leaving them showing, with each frame's delay and the loop count of its Netscape extension
// (-1 without one).
struct DecodedGif {
    QSize size;
    QList<QImage> frames;
    QList<int> delays;
    int loops = -1;
    QString error;
};

DecodedGif decodeGif(const QString& path)
{
    DecodedGif decoded;
    int code = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &code);
    if (!gif) {
        decoded.error =
            QStringLiteral("cannot open: %1").arg(QString::fromLatin1(GifErrorString(code)));
        return decoded;
    }
    if (DGifSlurp(gif) == GIF_ERROR) {
        decoded.error = QStringLiteral("cannot decode: %1")
                            .arg(QString::fromLatin1(GifErrorString(gif->Error)));
        DGifCloseFile(gif, &code);
        return decoded;
    }
    decoded.size = QSize(gif->SWidth, gif->SHeight);
    QImage canvas(decoded.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock& block = image.ExtensionBlocks[b];
            const ExtensionBlock& next = image.ExtensionBlocks[b + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && QByteArray(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0"
                && next.ByteCount == 3 && next.Bytes[0] == 1)
                decoded.loops = next.Bytes[1] | (next.Bytes[2] << 8);
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        decoded.delays << control.DelayTime;
        const GifImageDesc& desc = image.ImageDesc;
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = colours->Colors[index];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        decoded.frames << canvas.copy();
    }
    DGifCloseFile(gif, &code);
    return decoded;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Waits for a started recorder and collects what it said; `unfinished` is the
// status given when it could not be started or did not finish in time.
Run finish(QProcess& process, int unfinished = -1)
{
    Run run;
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.status = unfinished;
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

Run runRecord(const QStringList& arguments, const QString& workDir = {})
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(kRecord, arguments);
    return finish(process);
}

// The recorder with every file it writes limited to `limit` bytes: a write beyond
// that fails as on a full disk (the signal that would end it is ignored, as it is
// once a program's writes handle the failure).
Run runRecordLimited(const QStringList& arguments, qint64 limit)
{
    QProcess process;
    process.setChildProcessModifier([limit] {
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(kRecord, arguments);
    return finish(process);
}

// The recorder writing onto a disk of `size` (as mount takes it: 16k) of its own,
// mounted on `dir` in a namespace of the test's own (no privilege needed where the
// system lets users have one). Its output is the recorder's, followed by one line
// "left: NAME" for each file on that disk once the recorder has ended. Status 77:
// no such disk could be had.
Run runRecordOnSmallDisk(const QStringList& arguments, const QString& size, const QString& dir)
{
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=\"$1\" orvik \"$2\" 2>/dev/null || exit 77\n"
                       "dir=$2; shift 2\n"
                       "\"$@\"; status=$?\n"
                       "ls -A \"$dir\" | sed 's/^/left: /'\n"
                       "exit $status\n");
    QProcess process;
    process.start(QStringLiteral("unshare"),
                  QStringList{"-Urm", "sh", "-c", script, "sh", size, dir, kRecord} + arguments);
    return finish(process, 77);
}

// The ticks after which the recorder takes its frames, and their delays.
struct Frames {
    QList<int> ticks;
    QList<int> delays;
};

Frames playFrames(platform::Demonstration& demo, int ticks)
{
    Frames frames;
    record::play(demo, ticks, [&](const record::Frame& frame) {
        frames.ticks << frame.ticks;
        frames.delays << frame.delay;
        return true;
    });
    return frames;
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// How many pixels of two images of one size differ, and the first of them.
int differingPixels(const QImage& a, const QImage& b, QString* first)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y) & RGB_MASK;
            const QRgb q = b.pixel(x, y) & RGB_MASK;
            if (p != q && count++ == 0)
                *first = QStringLiteral("(%1,%2) #%3 against #%4")
                             .arg(x)
                             .arg(y)
                             .arg(p, 6, 16, QLatin1Char('0'))
                             .arg(q, 6, 16, QLatin1Char('0'));
        }
    }
    return count;
}

// Aligned 2 x 2 blocks of an image whose four pixels are not all the same: none
// in an image blown up from one of half the size.
int unevenBlocks(const QImage& image)
{
    int uneven = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p
                || image.pixel(x + 1, y + 1) != p)
                ++uneven;
        }
    }
    return uneven;
}

} // namespace

Q_DECLARE_METATYPE(record::Tick)

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void framesShowTheDrawings_data();
    void framesShowTheDrawings();
    void frameDelaysKeepTheTime_data();
    void frameDelaysKeepTheTime();
    void framesFollowTheTimer_data();
    void framesFollowTheTimer();
    void framesFollowTheSpeed_data();
    void framesFollowTheSpeed();
    void gifDecodesBack_data();
    void gifDecodesBack();
    void scaleTwoIsSharp();
    void badArgumentsAndPlaces_data();
    void badArgumentsAndPlaces();
    void versionAsTheProgramsHaveIt();
    void helpListsTheOptions();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void linksAtTheNamesAreReplacedNotFollowed();
    void languageOfTheWindow();
};

void TestRecord::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
    QVERIFY2(QFileInfo(kRecord).isExecutable(), qPrintable(kRecord));
}

void TestRecord::framesShowTheDrawings_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticksPerFrame");
    QTest::addColumn<int>("length");
    QTest::addColumn<record::Tick>("after");
    // One day of 15 pictures, after which the timer is off.
    QTest::newRow("globerond, 300 ms") << "globerond" << 1 << 15 << record::Tick::NotDelivered;
    // 39 ticks on the low orbit, 325 on the transfer ellipse, 629 for one turn of the
    // geostationary orbit; the satellite stays there.
    QTest::newRow("orbites, 10 ms") << "orbites" << 2 << 993 << record::Tick::Last;
    // From progress 0, 100 ticks of the straight run and 30 of the half-circles;
    // the ticks after them draw nothing.
    QTest::newRow("spectrographe, 5 ms") << "spectrographe" << 4 << 130 << record::Tick::AfterEnd;
    // 50 steps and the count of 50.
    QTest::newRow("cyclotron, 100 ms") << "cyclotron" << 1 << 51 << record::Tick::AfterEnd;
}

// A whole demonstration of each program: every frame shows, pixel for pixel, what
// the program has drawn by then, and the frames come every few ticks up to the end.
void TestRecord::framesShowTheDrawings()
{
    QFETCH(QString, program);
    QFETCH(int, ticksPerFrame);
    QFETCH(int, length);
    QFETCH(record::Tick, after);
    std::unique_ptr<platform::Demonstration> demo = demos::create(program);
    QVERIFY(demo);
    QList<int> frameTicks;
    QString mismatch;
    int lastCompared = 0;
    const int ticks = record::play(*demo, 0, [&](const record::Frame& frame) {
        frameTicks << frame.ticks;
        if (frame.image.size() != demo->form().size()) {
            mismatch = QStringLiteral("frame of %1 x %2")
                           .arg(frame.image.width())
                           .arg(frame.image.height());
            return false;
        }
        mismatch = compareWithTrace(frame.image, *demo, &lastCompared);
        if (!mismatch.isEmpty())
            mismatch = QStringLiteral("after %1 ticks: %2").arg(frame.ticks).arg(mismatch);
        return mismatch.isEmpty();
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(ticks, length);
    QCOMPARE(demo->length(), length);
    QCOMPARE(record::tick(*demo), after);
    QVERIFY2(lastCompared > 100, qPrintable(QString::number(lastCompared)));
    QList<int> expected;
    for (int t = ticksPerFrame; t < ticks; t += ticksPerFrame)
        expected << t;
    expected << ticks;
    QCOMPARE(frameTicks, expected);
}

void TestRecord::frameDelaysKeepTheTime_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("ticksPerFrame");
    QTest::addColumn<QList<int>>("delays");
    QTest::newRow("10 ms, an odd tick left") << 10 << 5 << 2 << QList<int>{2, 2, 1};
    QTest::newRow("5 ms, two ticks left") << 5 << 10 << 4 << QList<int>{2, 2, 1};
    QTest::newRow("100 ms") << 100 << 3 << 1 << QList<int>{10, 10, 10};
    QTest::newRow("300 ms") << 300 << 2 << 1 << QList<int>{30, 30};
    QTest::newRow("25 ms carries the half hundredths") << 25 << 4 << 1 << QList<int>{3, 2, 3, 2};
    QTest::newRow("7 ms, three a frame") << 7 << 9 << 3 << QList<int>{2, 2, 2};
    QTest::newRow("20 ms, the shortest delay shown") << 20 << 3 << 1 << QList<int>{2, 2, 2};
}

void TestRecord::frameDelaysKeepTheTime()
{
    QFETCH(int, interval);
    QFETCH(int, ticks);
    QFETCH(int, ticksPerFrame);
    QFETCH(QList<int>, delays);
    record::FrameClock clock(interval);
    QCOMPARE(clock.ticksPerFrame(), ticksPerFrame);
    QList<int> got;
    for (int left = ticks; left > 0; left -= ticksPerFrame)
        got << clock.delayFor(std::min(left, ticksPerFrame));
    QCOMPARE(got, delays);
}

void TestRecord::framesFollowTheTimer_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<int>>("frameTicks");
    QTest::addColumn<QList<int>>("delays");
    QTest::newRow("orbites, 10 ms")
        << "orbites" << 25 << 10 << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25}
        << (QList<int>(12, 2) << 1);
    QTest::newRow("spectrographe, 5 ms")
        << "spectrographe" << 30 << 5 << QList<int>{4, 8, 12, 16, 20, 24, 28, 30}
        << (QList<int>(7, 2) << 1);
    QTest::newRow("cyclotron, 100 ms")
        << "cyclotron" << 6 << 100 << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>(6, 10);
    // Asked for more ticks than the run has: it stops by itself after one day.
    QTest::newRow("globerond, 300 ms")
        << "globerond" << 40 << 300 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
        << QList<int>(15, 30);
}

// The frames of a real recording come at the ticks and with the delays that the
// program's own timer interval gives.
void TestRecord::framesFollowTheTimer()
{
    QFETCH(QString, program);
    QFETCH(int, ticks);
    QFETCH(int, interval);
    QFETCH(QList<int>, frameTicks);
    QFETCH(QList<int>, delays);
    std::unique_ptr<platform::Demonstration> demo = demos::create(program);
    QVERIFY(demo);
    QCOMPARE(demo->timer().interval(), interval);
    const Frames frames = playFrames(*demo, ticks);
    QCOMPARE(frames.ticks, frameTicks);
    QCOMPARE(frames.delays, delays);
}

void TestRecord::framesFollowTheSpeed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("frameTicks");
    QTest::addColumn<QList<int>>("delays");
    QTest::newRow("cyclotron, slow") << "cyclotron"
                                     << "slow" << 3 << QList<int>{1, 2, 3} << QList<int>(3, 40);
    QTest::newRow("cyclotron, fast") << "cyclotron"
                                     << "fast" << 3 << QList<int>{1, 2, 3} << QList<int>(3, 5);
    QTest::newRow("spectrographe, slow: one frame a tick")
        << "spectrographe"
        << "slow" << 4 << QList<int>{1, 2, 3, 4} << QList<int>(4, 2);
    // 2.5 ms a tick: eight ticks a frame, the half milliseconds kept.
    QTest::newRow("spectrographe, fast")
        << "spectrographe"
        << "fast" << 20 << QList<int>{8, 16, 20} << QList<int>{2, 2, 1};
    QTest::newRow("orbites, normal") << "orbites"
                                     << "normal" << 4 << QList<int>{2, 4} << QList<int>(2, 2);
}

// --speed: the same ticks, each shown four times or half as long.
void TestRecord::framesFollowTheSpeed()
{
    QFETCH(QString, program);
    QFETCH(QString, speed);
    QFETCH(int, ticks);
    QFETCH(QList<int>, frameTicks);
    QFETCH(QList<int>, delays);
    QString error;
    const std::optional<record::Options> options =
        record::parseArguments({program, QStringLiteral("--speed"), speed}, &error);
    QVERIFY2(options, qPrintable(error));
    std::unique_ptr<platform::Demonstration> demo = demos::create(program);
    QVERIFY(demo);
    demo->timer().setPace(options->pace);
    const Frames frames = playFrames(*demo, ticks);
    QCOMPARE(frames.ticks, frameTicks);
    QCOMPARE(frames.delays, delays);
}

void TestRecord::gifDecodesBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<int>("reduced");
    // The last frame is held, as the window keeps its last picture.
    const int hold = record::kFinalHoldCs;
    // The satellite window has fewer than 256 colours: every frame is exact. The
    // others smooth their labels' text on coloured backgrounds and have more; their
    // first frame keeps its 256 commonest colours and draws the few rare pixels left
    // (text edges) in the nearest of them.
    QTest::newRow("globerond, the whole day")
        << QStringList{"globerond"} << "globerond" << QSize(331, 300)
        << (QList<int>(14, 30) << hold) << 0;
    QTest::newRow("cyclotron, the whole run")
        << QStringList{"cyclotron"} << "cyclotron" << QSize(392, 347)
        << (QList<int>(50, 10) << hold) << 392 * 347 / 200;
    QTest::newRow("orbites, 25 ticks")
        << QStringList{"orbites", "--ticks", "25"} << "orbites" << QSize(355, 336)
        << (QList<int>(12, 2) << hold) << 355 * 336 / 200;
}

// The executable's GIF, read back with giflib: its size, one frame per delay,
// the last one held, looping forever, and a last frame that is the PNG beside it.
void TestRecord::gifDecodesBack()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QFETCH(QSize, size);
    QFETCH(QList<int>, delays);
    QFETCH(int, reduced);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Run run = runRecord(arguments << QStringLiteral("--out") << out.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(entries(out.path()), (QStringList{program + ".gif", program + ".png"}));

    const DecodedGif gif = decodeGif(out.filePath(program + ".gif"));
    QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
    QCOMPARE(gif.size, size);
    QCOMPARE(gif.delays, delays);
    QCOMPARE(gif.loops, 0);
    const QImage png(out.filePath(program + ".png"));
    QCOMPARE(png.size(), size);
    QString first;
    const int differing = differingPixels(gif.frames.last(), png, &first);
    QVERIFY2(differing <= reduced,
             qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)));
    // The trace builds up, in exact red: the last frame holds as much of it as the
    // PNG, and more than the first frame.
    const QColor red(Qt::red);
    const int lastRed = testkit::countColour(gif.frames.last(), png.rect(), red);
    QCOMPARE(lastRed, testkit::countColour(png, png.rect(), red));
    QVERIFY(lastRed > testkit::countColour(gif.frames.first(), png.rect(), red));
}

// At scale 2 the window is drawn at twice the resolution, not blown up: text and
// the round dots have edges finer than two pixels, and the picture is the same.
void TestRecord::scaleTwoIsSharp()
{
    QTemporaryDir one;
    QTemporaryDir two;
    QVERIFY(one.isValid() && two.isValid());
    const QStringList arguments{QStringLiteral("cyclotron"), QStringLiteral("--ticks"),
                                QStringLiteral("30"), QStringLiteral("--out")};
    QCOMPARE(runRecord(QStringList(arguments) << one.path()).status, 0);
    QCOMPARE(runRecord(QStringList(arguments)
                       << two.path() << QStringLiteral("--scale") << QStringLiteral("2"))
                 .status,
             0);
    const QImage small =
        QImage(one.filePath("cyclotron.png")).convertToFormat(QImage::Format_RGB32);
    const QImage large =
        QImage(two.filePath("cyclotron.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(small.size(), QSize(392, 347));
    QCOMPARE(large.size(), QSize(784, 694));

    QCOMPARE(unevenBlocks(small.scaled(large.size())), 0);
    const int uneven = unevenBlocks(large);
    QVERIFY2(uneven > 500, qPrintable(QString::number(uneven)));

    // The same picture: the large one, each 2 x 2 block averaged, is the small one
    // but for a few edge pixels.
    int far = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = large.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            const QRgb s = small.pixel(x, y);
            if (std::abs(r / 4 - qRed(s)) > 96 || std::abs(g / 4 - qGreen(s)) > 96
                || std::abs(b / 4 - qBlue(s)) > 96)
                ++far;
        }
    }
    QVERIFY2(far < small.width() * small.height() / 50, qPrintable(QString::number(far)));
    const QColor red(Qt::red);
    const int smallRed = testkit::countColour(small, small.rect(), red);
    const int largeRed = testkit::countColour(large, large.rect(), red);
    QVERIFY2(
        largeRed > 3 * smallRed && largeRed < 5 * smallRed,
        qPrintable(
            QStringLiteral("%1 red pixels at scale 1, %2 at scale 2").arg(smallRed).arg(largeRed)));
}

void TestRecord::badArgumentsAndPlaces_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QStringList cyclotron{QStringLiteral("cyclotron")};
    QTest::newRow("no program") << QStringList{} << "" << 2 << "which program?";
    QTest::newRow("unknown program")
        << QStringList{"lanceval"} << "" << 2 << "unknown program 'lanceval'";
    QTest::newRow("two programs") << QStringList{"cyclotron", "orbites"} << "" << 2
                                  << "one program at a time";
    QTest::newRow("ticks not a number") << (QStringList(cyclotron) << "--ticks"
                                                                   << "ten")
                                        << "" << 2 << "bad number of ticks 'ten'";
    QTest::newRow("no ticks") << (QStringList(cyclotron) << "--ticks"
                                                         << "0")
                              << "" << 2 << "bad number of ticks '0'";
    QTest::newRow("negative ticks")
        << (QStringList(cyclotron) << "--ticks=-5") << "" << 2 << "bad number of ticks '-5'";
    QTest::newRow("ticks beyond an int") << (QStringList(cyclotron) << "--ticks"
                                                                    << "99999999999")
                                         << "" << 2 << "bad number of ticks '99999999999'";
    QTest::newRow("ticks in part") << (QStringList(cyclotron) << "--ticks"
                                                              << "12x")
                                   << "" << 2 << "bad number of ticks '12x'";
    QTest::newRow("ticks missing")
        << (QStringList(cyclotron) << "--ticks") << "" << 2 << "--ticks needs a value";
    QTest::newRow("scale 5") << (QStringList(cyclotron) << "--scale"
                                                        << "5")
                             << "" << 2 << "bad scale '5'";
    QTest::newRow("scale 1.5") << (QStringList(cyclotron) << "--scale"
                                                          << "1.5")
                               << "" << 2 << "bad scale '1.5'";
    QTest::newRow("bad speed") << (QStringList(cyclotron) << "--speed"
                                                          << "turbo")
                               << "" << 2 << "bad speed 'turbo'";
    QTest::newRow("bad language") << (QStringList(cyclotron) << "--lang"
                                                             << "de")
                                  << "" << 2 << "bad language 'de': fr, en";
    QTest::newRow("unknown option") << (QStringList(cyclotron) << "--fps"
                                                               << "5")
                                    << "" << 2 << "unknown option '--fps'";
    QTest::newRow("short unknown option")
        << (QStringList{"globerond", "-x"}) << "" << 2 << "unknown option '-x'";
    QTest::newRow("a blank after the speed") << (QStringList(cyclotron) << "--speed"
                                                                        << "fast ")
                                             << "" << 2 << "bad speed 'fast '";
    QTest::newRow("a line in the language")
        << (QStringList(cyclotron) << "--lang=en\n") << "" << 2 << "bad language 'en\\n'";
    QTest::newRow("option given twice") << (QStringList(cyclotron) << "--ticks"
                                                                   << "3"
                                                                   << "--ticks=4")
                                        << "" << 2 << "--ticks given twice";
    // The programs' rules, --help and --version included.
    QTest::newRow("help given twice") << QStringList{"-h", "--help"} << "" << 2 << "-h given twice";
    QTest::newRow("a value to a flag")
        << (QStringList(cyclotron) << "--version=1") << "" << 2 << "--version takes no value";
    QTest::newRow("help on a line with an unknown option")
        << QStringList{"--help", "--fps"} << "" << 2 << "unknown option '--fps'";
    QTest::newRow("folder below a file, and why")
        << (QStringList(cyclotron) << "--out"
                                   << "@/file/sub")
        << "file" << 1 << "cannot create the folder @/file/sub: Not a directory";
    QTest::newRow("folder below a file") << (QStringList(cyclotron) << "--out"
                                                                    << "@/file/sub")
                                         << "file" << 1 << "cannot create the folder";
    QTest::newRow("folder not writable") << (QStringList(cyclotron) << "--out"
                                                                    << "/proc")
                                         << "" << 1 << "cannot write /proc/cyclotron.gif";
    QTest::newRow("GIF name taken by a folder")
        << (QStringList(cyclotron) << "--out"
                                   << "@")
        << "cyclotron.gif/" << 1 << "cannot write @/cyclotron.gif";
    QTest::newRow("PNG name taken by a folder")
        << (QStringList(cyclotron) << "--out"
                                   << "@")
        << "cyclotron.png/" << 1 << "cannot write @/cyclotron.png";
}

// A bad argument or an output that cannot be written: status and one line that
// says so, and no file left behind under any name.
void TestRecord::badArgumentsAndPlaces()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, prepare);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (prepare.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(dir.path()).mkdir(prepare.chopped(1)));
    } else if (!prepare.isEmpty()) {
        QFile file(dir.filePath(prepare));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = entries(dir.path());
    arguments.replaceInStrings(QStringLiteral("@"), dir.path());
    message.replace(QStringLiteral("@"), dir.path());

    const Run run = runRecord(arguments, dir.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    const QString firstLine = run.err.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(firstLine.startsWith(QLatin1String("record: ")) && firstLine.contains(message),
             qPrintable(run.err));
    // One line, with nothing after it.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(entries(dir.path()), before);
    if (!prepare.isEmpty())
        QCOMPARE(entries(dir.filePath(prepare)).size(), 0);
}

void TestRecord::versionAsTheProgramsHaveIt()
{
    for (const char* option : {"--version", "-v"}) {
        const Run run = runRecord({QString::fromLatin1(option)});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("record 1.0\n"));
        QCOMPARE(run.err, QString());
    }
}

void TestRecord::helpListsTheOptions()
{
    // Whatever else the line holds, once it is well formed.
    const Run run = runRecord({"--ticks", "ten", "--help", "lanceval"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, record::usage() + QLatin1Char('\n'));
    QCOMPARE(run.err, QString());
}

void TestRecord::fullDiskLeavesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("reason");

    // A disk of a few pages, or files limited in size. Small files fail only when
    // their last buffered bytes are written out at the end; the longer recordings
    // fail half-way through their frames.
    const QString full = QStringLiteral("No space left on device");
    const QString tooLarge = QStringLiteral("File too large");
    const QStringList globerond{"globerond", "--ticks", "3"};
    QTest::newRow("orbites, 16 KiB disk") << QStringList{"orbites"} << "16k" << 0 << full;
    QTest::newRow("spectrographe, 8 KiB disk") << QStringList{"spectrographe"} << "8k" << 0 << full;
    QTest::newRow("globerond 3 ticks, 8 KiB disk") << globerond << "8k" << 0 << full;
    QTest::newRow("globerond 3 ticks, room for the GIF alone") << globerond << "16k" << 0 << full;
    QTest::newRow("globerond 3 ticks, files up to 4 KiB") << globerond << "" << 4096 << tooLarge;
    QTest::newRow("orbites, files up to 16 KiB")
        << QStringList{"orbites"} << "" << 16384 << tooLarge;
}

// A write that fails, at any point, ends the recorder with status 1 and one line
// that names the file and the reason; nothing is left, under the final names or
// any other.
void TestRecord::fullDiskLeavesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, disk);
    QFETCH(int, limit);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = arguments.first();
    arguments << QStringLiteral("--out") << dir.path();

    Run run;
    if (!disk.isEmpty()) {
        run = runRecordOnSmallDisk(arguments, disk, dir.path());
        if (run.status == 77)
            QSKIP("no small disk of the test's own: unshare -Urm cannot mount a tmpfs here");
    } else {
        run = runRecordLimited(arguments, limit);
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.startsWith(
                 QStringLiteral("record: cannot write %1/%2.").arg(dir.path(), program))
                 && run.err.contains(reason),
             qPrintable(run.err));
    QCOMPARE(entries(dir.path()), QStringList());
}

// Links at the final names, to files elsewhere: the recording takes their place,
// and the files they led to are untouched.
void TestRecord::linksAtTheNamesAreReplacedNotFollowed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    for (const char* extension : {"gif", "png"}) {
        const QString target = elsewhere + QStringLiteral("/precious.") + extension;
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("keep me\n"), qint64(8));
        file.close();
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("globerond.") + extension)));
    }

    const Run run = runRecord({"globerond", "--ticks", "3", "--out", dir.path()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    for (const char* extension : {"gif", "png"}) {
        QFile target(elsewhere + QStringLiteral("/precious.") + extension);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("keep me\n"));
        const QFileInfo written(dir.filePath(QStringLiteral("globerond.") + extension));
        QVERIFY(!written.isSymLink());
        QVERIFY(written.isFile());
    }
    QCOMPARE(decodeGif(dir.filePath(QStringLiteral("globerond.gif"))).frames.size(), 3);
    QCOMPARE(QImage(dir.filePath(QStringLiteral("globerond.png"))).size(), QSize(331, 300));
    QCOMPARE(entries(dir.path()), (QStringList{"elsewhere", "globerond.gif", "globerond.png"}));
}

// --lang chooses the window's language, French by default whatever the session's
// locale: the same drawing, other words.
void TestRecord::languageOfTheWindow()
{
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    QMap<QString, QImage> pictures;
    for (const QString& language : {QString(), QStringLiteral("fr"), QStringLiteral("en")}) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList arguments{"spectrographe", "--ticks", "40", "--out", dir.path()};
        if (!language.isEmpty())
            arguments << QStringLiteral("--lang") << language;
        const Run run = runRecord(arguments);
        QCOMPARE(run.status, 0);
        pictures.insert(language, QImage(dir.filePath(QStringLiteral("spectrographe.png"))));
        QVERIFY(!pictures.value(language).isNull());
    }
    if (locale.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", locale);
    QCOMPARE(pictures.value(QString()), pictures.value(QStringLiteral("fr")));
    const QImage french = pictures.value(QStringLiteral("fr"));
    const QImage english = pictures.value(QStringLiteral("en"));
    QCOMPARE(english.size(), french.size());
    QVERIFY(english != french);
    const QColor red(Qt::red);
    QCOMPARE(testkit::countColour(english, english.rect(), red),
             testkit::countColour(french, french.rect(), red));
    QVERIFY(testkit::countColour(french, french.rect(), red) > 0);
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
