#include "Unit1.h"

#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/pixel.h>
#include <platform/widgets/label.h>

#include <cmath>
#include <functional>

namespace spectrographe {
namespace {

// The run's progress advances by one step per tick. It places the free end of the
// straight run (3 pixels per step) and the angles of the two particles, which
// both cover 10 pixels of their circle per step.
constexpr long double kStep = 0.1L;
constexpr double kReplayStart = 1.4;

// The field's edge is reached at progress 10; the small particle has made its
// half-turn at 11.6, the large one at 12.9.
constexpr double kFieldEdge = 10;
constexpr long double kSmallCircleDone = 11.6L;
constexpr long double kLargeCircleDone = 12.9L;

// The large circle turns 1 radian per unit of progress, the small one 2, each
// phased so that its particle enters the field where the straight run ends.
constexpr long double kLargePhase = 5;
constexpr long double kSmallPhase = 1.3L;
constexpr long double kSmallTurnRate = 2;

constexpr int kLargeRadius = 100;
constexpr int kSmallRadius = 50;
constexpr int kLargeCentreX = 220;
constexpr int kLargeCentreY = 150;
constexpr int kSmallCentreX = 220;
constexpr int kSmallCentreY = 100;
constexpr int kDotSize = 2;

// The source path: the row y = 50 from the window's left edge. Its free end lies
// at 30 pixels per unit of progress, 70 pixels to the left of the window at the
// start.
constexpr int kPathY = 50;
constexpr long double kRunRate = 30;
constexpr long double kRunOffset = 30;
constexpr int kRunShift = -40;

constexpr int kPenWidth = 2;
constexpr int kTickInterval = 5;

// A dot on a circle: the box of size 2 whose top-left corner is the circle's
// centre moved by the offset, each of the four coordinates rounded on its own.
void drawDot(platform::Canvas* canvas, int cx, int cy, platform::Offset at)
{
    canvas->Ellipse(platform::dotBox(cx, cy, kDotSize, kDotSize, at));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : platform::Form(parent)
    , Timer1(new platform::Timer(this))
{
    setupUi(this);
    setColor(platform::clBtnFace());
    setFontColor(platform::clWindowText());

    Timer1->setEnabled(false);
    Timer1->setInterval(kTickInterval);

    mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    mouse.onDblClick = std::bind_front(&TForm1::FormDblClick, this);
    Label5->mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    Label5->mouse.onDblClick = std::bind_front(&TForm1::FormDblClick, this);
    Label6->mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    Label6->mouse.onDblClick = std::bind_front(&TForm1::FormDblClick, this);
    onActivate = std::bind_front(&TForm1::FormActivate, this);
    Timer1->onTimer = std::bind_front(&TForm1::Timer1Timer, this);

    finishCreation();
}

void TForm1::Rewind()
{
    Progress = kReplayStart;
}

TForm1::Stage TForm1::stage() const
{
    if (Progress == 0)
        return Stage::Idle;
    if (Progress < kFieldEdge)
        return Stage::Run;
    if (Progress < kLargeCircleDone)
        return Stage::Field;
    return Stage::Done;
}

void TForm1::FormClick(QObject*)
{
    // Once both half-circles are complete a click replays the run on a cleared
    // window: hiding and showing the window repaints it without the trace.
    if (Progress > kLargeCircleDone) {
        hideForm();
        showForm();
        Rewind();
        Timer1->setEnabled(false);
    }
    if (Timer1->enabled()) {
        Timer1->setEnabled(false);
    } else {
        if (!Resumable)
            Rewind();
        Timer1->setEnabled(true);
    }
}

void TForm1::Timer1Timer(QObject*)
{
    Label5->setColor(platform::clRed);
    Resumable = true;

    // Screen y runs down, so the growing angles carry both particles clockwise
    // from the top of their circles.
    const long double progress = Progress;
    const long double smallAngle = kSmallTurnRate * (progress - kSmallPhase);
    const long double largeAngle = progress - kLargePhase;
    const platform::Offset smallAt = platform::onCircle(kSmallRadius, smallAngle);
    const platform::Offset largeAt = platform::onCircle(kLargeRadius, largeAngle);
    const double runEnd = static_cast<double>(kRunRate * progress - kRunOffset);

    platform::Canvas* canvas = this->canvas();
    canvas->pen.width = kPenWidth;
    canvas->pen.color = platform::clRed;
    if (Progress < kFieldEdge) {
        // The whole run is drawn again from the left edge, so a repaint of the
        // window loses it only until the next tick.
        canvas->MoveTo(0, kPathY);
        canvas->LineTo(platform::pixelCoord(kRunShift, runEnd), kPathY);
    } else if (progress < kLargeCircleDone) {
        drawDot(canvas, kLargeCentreX, kLargeCentreY, largeAt);
        if (progress < kSmallCircleDone)
            drawDot(canvas, kSmallCentreX, kSmallCentreY, smallAt);
    }

    Progress = static_cast<double>(progress + kStep);
}

void TForm1::FormDblClick(QObject*)
{
    // Hiding and showing the window wipes every trace; the next start then begins
    // again from the source, unless a tick comes first.
    hideForm();
    Resumable = false;
    showForm();
}

void TForm1::FormActivate(QObject*)
{
    Resumable = true;
}

} // namespace spectrographe
