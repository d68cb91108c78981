#include "Unit1.h"

#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/pixel.h>

#include <array>
#include <cmath>
#include <functional>

namespace cyclotron {
namespace {

// The model's constants are held in extended precision and every update is worked
// out in it before being stored back into the double field.
constexpr long double kIdle = 14.0L;
constexpr long double kInjection = -2.5L;

constexpr int kPenWidth = 3;
constexpr int kFieldFontPoints = 12;

// One stage of the path: it runs while the path parameter r is below `below`, sets
// the potentials caption if it has one, advances r by `step` and draws its figure
// with the new r.
//
// A crossing is a straight segment from the fixed point (x, y) to
// (x + factor * (r - origin), y): the particle is accelerated across the gap, so the
// segment grows by one step a tick. A half-turn is a dot on the circle of centre
// (x, y) and radius `factor` at the angle r - origin; the particle turns at constant
// speed inside a dee, and each dee's circle is larger than the one before.
struct Stage {
    enum Figure { Segment, Dot };
    long double below;
    const char* caption;
    long double step;
    Figure figure;
    int x;
    int y;
    long double factor;
    long double origin;
};

// The potentials' caption, translated where it is shown.
constexpr const char* kPlusMinus = QT_TRANSLATE_NOOP("cyclotron::TForm1", "+ Potentiels -  ");
constexpr const char* kMinusPlus = QT_TRANSLATE_NOOP("cyclotron::TForm1", "- Potentiels +  ");

constexpr std::array<Stage, 8> kStages{{
    {-1.5L, nullptr, 0.2L, Stage::Segment, 169, 100, 45.0L, -2.5L},      // injection run
    {1.52L, nullptr, 0.2L, Stage::Dot, 210, 140, 40.0L, 0.1L},           // right dee, r 40
    {2.3L, kPlusMinus, 0.25L, Stage::Segment, 212, 180, -48.0L, 1.52L},  // leftwards
    {5.5L, nullptr, 0.3L, Stage::Dot, 165, 120, 60.0L, 1.0L},            // left dee, r 60
    {6.4L, kMinusPlus, 0.4L, Stage::Segment, 165, 60, 45.0L, 5.5L},      // rightwards
    {9.5L, nullptr, 0.45L, Stage::Dot, 210, 150, 90.0L, 2.0L},           // right dee, r 90
    {10.25L, kPlusMinus, 0.56L, Stage::Segment, 212, 240, -58.0L, 9.5L}, // leftwards
    {13.0L, nullptr, 0.56L, Stage::Dot, 165, 130, 110.0L, 2.8L},         // exit turn, r 110
}};

void drawFigure(platform::Canvas& canvas, const Stage& stage, long double r)
{
    using platform::pixelCoord;
    if (stage.figure == Stage::Segment) {
        const double run = static_cast<double>(stage.factor * (r - stage.origin));
        canvas.MoveTo(stage.x, stage.y);
        canvas.LineTo(pixelCoord(stage.x, run), stage.y);
        return;
    }
    // A one-pixel box: with the wide pen it leaves a small round dot. Screen y runs
    // downwards, so a growing angle carries the particle clockwise.
    const platform::Offset at = platform::onCircle(stage.factor, r - stage.origin);
    canvas.Ellipse(platform::dotBox(stage.x, stage.y, 1, 1, at));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : platform::Form(parent)
    , Timer1(new platform::Timer(this))
{
    setupUi(this);
    setColor(platform::clBtnFace());

    Timer1->setEnabled(false);
    Timer1->setInterval(100);

    onActivate = std::bind_front(&TForm1::FormActivate, this);
    mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    Label1->mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    Label5->mouse.onClick = std::bind_front(&TForm1::Label5Click, this);
    Timer1->onTimer = std::bind_front(&TForm1::Timer1Timer, this);
}

void TForm1::FormActivate(QObject*)
{
    PathParam = static_cast<double>(kIdle);
    StepCount = 0;
    Timer1->setEnabled(true);
}

void TForm1::FormClick(QObject*)
{
    StepCount = 0;
    Paused = false;
    // Hiding and showing the window repaints it whole, which wipes the old path.
    // The idle window has nothing to wipe but the field symbol.
    if (PathParam < kIdle)
        hideForm();
    showForm();
    PathParam = static_cast<double>(kInjection);
    Timer1->setEnabled(true);
}

void TForm1::Label5Click(QObject*)
{
    Paused = !Paused;
    Timer1->setEnabled(!Paused);
}

void TForm1::Timer1Timer(QObject*)
{
    Edit1->setVisible(true);
    Edit1->setText(QString::number(StepCount));

    // The field symbol: B points into the screen.
    platform::Canvas& canvas = *this->canvas();
    canvas.pen.color = platform::clBlack;
    canvas.pen.width = kPenWidth;
    canvas.Ellipse(300, 100, 320, 120);
    canvas.font.size = kFieldFontPoints;
    canvas.TextOut(306, 99, QStringLiteral("x"));
    canvas.TextOut(308, 125, QStringLiteral("B"));

    canvas.pen.color = platform::clRed;
    canvas.pen.width = kPenWidth;
    for (const Stage& stage : kStages) {
        if (!(PathParam < stage.below))
            continue;
        if (stage.caption)
            Label4->setCaption(tr(stage.caption));
        PathParam = static_cast<double>(PathParam + stage.step);
        ++StepCount;
        drawFigure(canvas, stage, PathParam);
        return;
    }
    // Idle or out by the exit: nothing more moves.
}

} // namespace cyclotron
