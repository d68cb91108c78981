#pragma once

// Helpers shared by the widget tests of every program. Mouse and keyboard input goes
// in through the top-level window's QWindow, as the windowing system would deliver
// it, so Qt's own event path runs: the widget under the pointer gets the press, the
// release goes to the widget that took the press, and two quick presses arrive as
// press, release, double-click, release.
//
// The tests name the programs' forms, controls and handlers as the programs do
// (TForm1, Label1, Timer1, FormClick): the names their forms were given, kept
// throughout (platform/README.md, "Names").

#include <platform/classroom/demonstration.h>
#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/core/windowing_p.h>
#include <platform/drawing/bitmap.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/form.h>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testkit {

// The native window that holds `widget`, created if the widget has not been shown.
inline QWindow* windowOf(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

// A point given in `widget`'s coordinates, in the coordinates of its window.
inline QPoint inWindow(QWidget* widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

// QTest takes a null window position for "the window's centre"; the corner pixel of
// a window is never a point the tests need.
inline QPoint checkedPoint(QWidget* widget, QPoint at)
{
    const QPoint p = inWindow(widget, at);
    if (p.isNull())
        qWarning("testkit: (0,0) of the window would be taken for its centre");
    return p;
}

inline void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(windowOf(widget), button, modifiers, checkedPoint(widget, at));
}

inline void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseRelease(windowOf(widget), button, modifiers, checkedPoint(widget, at));
}

inline void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(windowOf(widget), button, modifiers, checkedPoint(widget, at));
}

// Two presses within the double-click time: Qt turns the second into a double click.
inline void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseDClick(windowOf(widget), button, modifiers, checkedPoint(widget, at));
}

// A left click at a spot that a program's driver names, such as where its run starts.
inline void click(const platform::Spot& spot)
{
    click(spot.widget, spot.at);
}

// A key pressed and released while `widget`'s window is active; it goes to the focus.
inline void key(QWidget* widget, Qt::Key code, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(windowOf(widget), code, modifiers);
}

// Keeps the window-activation message from a window it filters, as when the window
// came up behind another one, or under an X server with no window manager, where a
// window only becomes active at the first click on it.
class ActivationSwallower : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::WindowActivate;
    }
};

// Counts the times a window is hidden by the program (not minimised).
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            ++hides;
        return false;
    }
};

// While it lives, the widget layer behaves as on a native Wayland session, where
// the compositor places the windows and only popups take the mouse (unless
// `active` is false: then it changes nothing, for tables that try both).
class CompositorPlacesWindows {
public:
    explicit CompositorPlacesWindows(bool active = true)
        : m_active(active)
    {
        if (m_active)
            platform::pretendWindowing(
                platform::Windowing{.placesWindows = false, .grabsMouse = false});
    }
    ~CompositorPlacesWindows()
    {
        if (m_active)
            platform::pretendWindowing(std::nullopt);
    }
    CompositorPlacesWindows(const CompositorPlacesWindows&) = delete;
    CompositorPlacesWindows& operator=(const CompositorPlacesWindows&) = delete;

private:
    bool m_active;
};

// Shows a form and waits until it is on screen and is the active window.
[[nodiscard]] inline bool showAndActivate(QWidget& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Takes an animation's clock away from the event loop, so that its ticks come only
// from Timer::tick(), and records the drawing calls of the surface its ticks draw on.
inline void takeClock(platform::Demonstration& demo)
{
    platform::driveByHand(demo.timer());
    demo.canvas().setRecording(true);
}

// Shows an animation program's window as the program does, and waits until it is on
// screen and active, with its clock taken by the test.
[[nodiscard]] inline bool open(platform::Demonstration& demo)
{
    takeClock(demo);
    return showAndActivate(demo.form());
}

// The same for a form the test owns, through the program's driver:
// testkit::open<orbites::Driver>(form).
template <class Driver, class ProgramForm>
[[nodiscard]] bool open(ProgramForm& form)
{
    Driver driver(form);
    return open(driver);
}

// Delivers `count` ticks as the event loop would; returns how many were delivered
// (a tick handler may switch its timer off).
inline int ticks(platform::Timer* timer, int count)
{
    int delivered = 0;
    for (int k = 0; k < count; ++k) {
        if (timer->tick())
            ++delivered;
    }
    return delivered;
}

// What the screen shows of `widget` and its children, as Qt paints them now.
inline QImage screen(QWidget* widget)
{
    return widget->grab().toImage();
}

inline QColor screenPixel(QWidget* widget, QPoint at)
{
    return screen(widget).pixelColor(at);
}

inline bool isTransparent(const QColor& colour)
{
    return colour.alpha() == 0;
}

// Same opaque colour, ignoring how the image stores it.
inline bool sameColour(const QColor& a, const QColor& b)
{
    return a.alpha() == b.alpha() && a.rgb() == b.rgb();
}

// The pixels of two images of one size that differ; -1 if their sizes differ.
inline int differingPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return -1;
    int n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += p[col] != q[col] ? 1 : 0;
    }
    return n;
}

// What the screen shows of `widget` now, cut from its window's picture.
inline QImage shownOnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QImage shown = window->screen()->grabWindow(window->winId()).toImage().copy(place);
    shown.setDevicePixelRatio(1);
    return shown;
}

// Small repaints of `widget` across each side and corner of its edge, each painted as
// it comes: what is drawn along the edge in pieces must join up as drawn whole.
inline void repaintAcrossTheEdges(QWidget* widget)
{
    const QSize size = widget->size();
    for (const QPoint at :
         {QPoint(0, 0), QPoint(size.width() / 3, 0), QPoint(size.width() - 20, size.height() / 2),
          QPoint(size.width() / 2 + 7, size.height() - 9), QPoint(0, size.height() * 2 / 3),
          QPoint(size.width() - 30, size.height() - 20)}) {
        widget->update(QRect(at, QSize(37, 23)));
        QCoreApplication::processEvents();
    }
}

inline bool isRed(const QColor& colour)
{
    return colour.alpha() == 255 && colour.rgb() == qRgb(255, 0, 0);
}

// Compares the region of `shown` whose top-left corner is `at` with `picture`.
// With `cornerTransparent`, pixels of the picture's bottom-left colour are skipped:
// whatever lies below shows there. Returns an empty string when they match, or a
// description of the first difference.
inline QString compareWithBitmap(const QImage& shown, QPoint at, const platform::Bitmap& picture,
                                 bool cornerTransparent = false)
{
    if (picture.isEmpty())
        return QStringLiteral("the picture %1 is empty").arg(picture.name());
    const QImage expected = picture.image().convertToFormat(QImage::Format_ARGB32);
    if (!shown.rect().contains(QRect(at, expected.size())))
        return QStringLiteral("the picture does not fit at (%1,%2)").arg(at.x()).arg(at.y());
    const QRgb key = expected.pixel(0, expected.height() - 1);
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (cornerTransparent && want == key)
                continue;
            ++compared;
            const QRgb got = shown.pixel(at.x() + x, at.y() + y);
            if (qRgb(qRed(got), qGreen(got), qBlue(got))
                != qRgb(qRed(want), qGreen(want), qBlue(want)))
                return QStringLiteral(
                           "pixel (%1,%2) of %3 is #%4 on screen at (%5,%6), expected #%7")
                    .arg(x)
                    .arg(y)
                    .arg(picture.name())
                    .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    if (compared == 0)
        return QStringLiteral("the picture %1 has no opaque pixel to compare").arg(picture.name());
    return {};
}

// The same for what a trace layer holds, pixel by pixel, with no transparency.
inline QString compareWithBitmap(const platform::TraceLayer& layer, QPoint at,
                                 const platform::Bitmap& picture)
{
    if (picture.isEmpty())
        return QStringLiteral("the picture %1 is empty").arg(picture.name());
    const QImage expected = picture.image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor got = layer.pixel(at.x() + x, at.y() + y);
            const QColor want = expected.pixelColor(x, y);
            if (!sameColour(got, want))
                return QStringLiteral(
                           "trace pixel (%1,%2) is %3, expected %4 (pixel (%5,%6) of %7)")
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb))
                    .arg(x)
                    .arg(y)
                    .arg(picture.name());
        }
    }
    return {};
}

// The pixels of an image, or of a trace layer, that hold a given colour inside a box.
inline int countColour(const QImage& image, const QRect& box, const QColor& colour)
{
    int n = 0;
    const QRect area = box & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (sameColour(image.pixelColor(x, y), colour))
                ++n;
    return n;
}

inline int countColour(const platform::TraceLayer& layer, const QRect& box, const QColor& colour)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (sameColour(layer.pixel(x, y), colour))
                ++n;
    return n;
}

} // namespace testkit
