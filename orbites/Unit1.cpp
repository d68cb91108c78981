#include "Unit1.h"

#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/pixel.h>

#include <cmath>
#include <functional>

namespace orbites {
namespace {

// The Earth's centre, the common centre of the low and geostationary circles.
constexpr int kCentreX = 200;
constexpr int kCentreY = 150;
// The centre of the transfer ellipse, below the Earth: its far end touches the
// geostationary circle and its near end grazes the low orbit.
constexpr int kTransferX = 201;
constexpr int kTransferY = 210;

constexpr int kEquatorRadius = 20;
constexpr int kLowOrbitRadius = 26;
constexpr int kGeoRadius = 150;
constexpr int kTransferHalfWidth = 40;
constexpr int kTransferHalfHeight = 90;

// A dot is the ellipse of a box one pixel wide and two high, stamped with a pen two
// pixels wide.
constexpr int kDotWidth = 1;
constexpr int kDotHeight = 2;
constexpr int kPenWidth = 2;

// The model's constants, held and worked with in extended precision.
constexpr long double kEquatorLag = 1.7L;
constexpr long double kGeoLead = 0.1L;
constexpr long double kEarthStep = 0.01L;
constexpr long double kGeoStep = 0.01L;
constexpr long double kLowOrbitStep = 0.2L;
constexpr long double kLowOrbitEnd = 6.28L;
constexpr long double kTransferStart = 0.1L;
constexpr long double kTransferEnd = 9.36L;
// Kepler's second law, roughly: the phase moves slowest (0.06 - 0.05) where it is a
// quarter turn past 0.9, at the far end of the ellipse, and fastest (0.06 + 0.05)
// half a turn later, at the near end.
constexpr long double kTransferMeanStep = 0.06L;
constexpr long double kTransferSwing = 0.05L;
constexpr long double kTransferSlowest = 0.9L;

constexpr double kResetLowOrbitAngle = -1.5;
constexpr double kResetGeoAngle = 1.5;

// A dot around (bx, by) moved by `at`: the box one pixel wide and two high, each of
// its corners rounded on its own.
void drawDot(platform::Canvas* canvas, int bx, int by, platform::Offset at)
{
    canvas->Ellipse(platform::dotBox(bx, by, kDotWidth, kDotHeight, at));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : platform::Form(parent)
    , Timer1(new platform::Timer(this))
{
    setupUi(this);
    // The window's text colour is the desktop's; the labels without a font of their
    // own take it from the window.
    setFontColor(platform::clWindowText());

    Timer1->setEnabled(false);
    Timer1->setInterval(10);

    mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    mouse.onDblClick = std::bind_front(&TForm1::FormDblClick, this);
    mouse.onMouseDown = std::bind_front(&TForm1::FormMouseDown, this);
    mouse.onMouseUp = std::bind_front(&TForm1::FormMouseUp, this);
    Label1->mouse.onClick = std::bind_front(&TForm1::FormClick, this);
    Label1->mouse.onDblClick = std::bind_front(&TForm1::FormDblClick, this);
    onActivate = std::bind_front(&TForm1::FormActivate, this);
    Timer1->onTimer = std::bind_front(&TForm1::Timer1Timer, this);
}

void TForm1::ResetModel()
{
    GeoAngle = kResetGeoAngle;
    TransferPhase = 0;
    LowOrbitAngle = kResetLowOrbitAngle;
    EarthAngle = 0;
}

TForm1::Orbit TForm1::orbit() const
{
    // The same tests as the tick's: the low orbit until its angle has gone round,
    // the ellipse until its phase has reached the far end.
    if (LowOrbitAngle < kLowOrbitEnd)
        return Orbit::Low;
    if (TransferPhase <= kTransferEnd)
        return Orbit::Transfer;
    return Orbit::Geostationary;
}

void TForm1::FormClick(QObject*)
{
    if (Timer1->enabled()) {
        Timer1->setEnabled(false);
        return;
    }
    // Only the very first start rewinds the model; later ones resume a pause.
    if (!Started)
        ResetModel();
    Timer1->setEnabled(true);
}

void TForm1::Timer1Timer(QObject*)
{
    Started = true;

    // Every figure is placed from the model as it stands when the tick begins.
    const long double equator = EarthAngle - kEquatorLag;
    const long double low = LowOrbitAngle;
    const long double geo = GeoAngle + kGeoLead;
    const long double transfer = TransferPhase - 1;
    using platform::onCircle;
    const platform::Offset equatorAt = onCircle(kEquatorRadius, equator);
    const platform::Offset lowAt = onCircle(kLowOrbitRadius, low);
    const platform::Offset geoAt = onCircle(kGeoRadius, geo);
    const platform::Offset transferAt =
        platform::onEllipse(kTransferHalfWidth, kTransferHalfHeight, transfer);

    platform::Canvas* canvas = this->canvas();
    canvas->pen.width = kPenWidth;
    canvas->pen.color = platform::clBlue;
    canvas->brush.color = platform::clBlue;
    // Painting the disc again covers the equator point's last place.
    canvas->Ellipse(179, 130, 222, 173);

    canvas->pen.color = platform::clRed;
    drawDot(canvas, kCentreX, kCentreY, lowAt);

    EarthAngle = static_cast<double>(EarthAngle + kEarthStep);

    canvas->pen.color = platform::clLime;
    drawDot(canvas, kCentreX, kCentreY, equatorAt);
    drawDot(canvas, kCentreX, kCentreY, {0, 0});

    canvas->pen.color = platform::clRed;
    if (LowOrbitAngle < kLowOrbitEnd) {
        LowOrbitAngle = static_cast<double>(LowOrbitAngle + kLowOrbitStep);
        TransferPhase = static_cast<double>(kTransferStart);
        return;
    }
    // The far end of the ellipse is checked before the phase moves, so the tick
    // that carries the phase past it does not yet put a dot on the geostationary
    // orbit.
    if (TransferPhase > kTransferEnd) {
        GeoAngle = static_cast<double>(GeoAngle + kGeoStep);
        drawDot(canvas, kCentreX, kCentreY, geoAt);
    }
    if (TransferPhase < kTransferEnd) {
        const long double phase = TransferPhase;
        TransferPhase = static_cast<double>(phase + kTransferMeanStep
                                            - kTransferSwing * std::sin(phase - kTransferSlowest));
    }
    drawDot(canvas, kTransferX, kTransferY, transferAt);
}

void TForm1::FormActivate(QObject*)
{
    Label1->setColor(platform::clRed);
    Label1->setVisible(true);
}

void TForm1::FormDblClick(QObject*)
{
    // Hiding the window and showing it again repaints it from scratch: the
    // background and the labels come back, every dot is gone.
    hideForm();
    ResetModel();
    showForm();
}

void TForm1::FormMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    Edit1->setVisible(true);
}

void TForm1::FormMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    Edit1->setVisible(false);
}

} // namespace orbites
