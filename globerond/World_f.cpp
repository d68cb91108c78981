#include "World_f.h"

#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/pixel.h>
#include <platform/widgets/paintbox.h>

#include <cmath>
#include <functional>

namespace globerond {
namespace {

constexpr int kPictureCount = 16;
constexpr int kMinutesPerPicture = 90;
constexpr int kMinutesPerDay = 1440;

// Where the Earth picture goes on the paint box, and the integer bases of the two
// corners of a dot's one-pixel box around the circle's centre.
constexpr int kEarthX = 107;
constexpr int kEarthY = 76;
constexpr int kDotLeft = 120;
constexpr int kDotTop = 107;
constexpr int kDotSize = 1;

// The orbit's radius is held in single precision; the angles in extended precision.
constexpr float kOrbitRadius = 100.0F;
constexpr long double kSecondDotLead = 0.2L;
constexpr long double kAngleStep = 0.45L;
constexpr int kDotPenWidth = 4;
// While the day runs the button shows the globe alone, its caption blank.
constexpr int kRunningBlanks = 10;

} // namespace

QString TWorldForm::stoppedCaption()
{
    return tr("&Démarrer!");
}

TWorldForm::TWorldForm(QWidget* parent)
    : platform::Form(parent)
    , Timer1(new platform::Timer(this))
{
    setupUi(this);
    setColor(platform::clBtnFace());

    Timer1->setEnabled(false);
    Timer1->setInterval(300);

    mouse.onClick = std::bind_front(&TWorldForm::FormClick, this);
    Label4->mouse.onClick = std::bind_front(&TWorldForm::FormClick, this);
    WorldButton->mouse.onClick = std::bind_front(&TWorldForm::WorldButtonClick, this);
    WorldButton->mouse.onMouseDown = std::bind_front(&TWorldForm::WorldButtonMouseDown, this);
    PaintBox1->mouse.onClick = std::bind_front(&TWorldForm::WorldButtonClick, this);
    Timer1->onTimer = std::bind_front(&TWorldForm::Timer1Timer, this);

    WorldButton->setFocus();
    FormCreate(this);
}

TWorldForm::~TWorldForm()
{
    FormDestroy(this);
}

void TWorldForm::FormCreate(QObject*)
{
    OrbitAngle = 0;
    FrameNumber = 1;
    EarthPictures.clear();
    for (int k = 1; k <= kPictureCount; ++k) {
        // A picture that cannot be loaded stays empty and simply draws nothing.
        auto picture = std::make_unique<platform::Bitmap>();
        picture->loadFromResourceName(QStringLiteral("W%1").arg(k));
        EarthPictures.push_back(std::move(picture));
    }
    // The paint box is laid out on the window but draws on the button's face: it
    // keeps its position and size, now measured on the button.
    const QRect place = PaintBox1->geometry();
    PaintBox1->setParent(WorldButton);
    PaintBox1->setGeometry(place);
    PaintBox1->show();
}

void TWorldForm::FormDestroy(QObject*)
{
    EarthPictures.clear();
}

void TWorldForm::WorldButtonClick(QObject*)
{
    // Every click sends the satellite back to the 3 o'clock position.
    OrbitAngle = 0;
    if (Timer1->enabled()) {
        Timer1->setEnabled(false);
        WorldButton->setCaption(stoppedCaption());
        FrameNumber = 1;
        WorldButton->setGlyph(*EarthPictures[0]);
        Label1->setCaption(tr("t=   0min"));
    } else {
        Timer1->setEnabled(true);
        WorldButton->setCaption(QString(kRunningBlanks, QLatin1Char(' ')));
    }
}

void TWorldForm::Timer1Timer(QObject*)
{
    FrameNumber = FrameNumber % kPictureCount + 1;
    const int minutes = kMinutesPerPicture * FrameNumber;
    Label1->setCaption(tr(" t= %1min").arg(minutes));

    platform::Canvas* canvas = PaintBox1->canvas();
    canvas->Draw(kEarthX, kEarthY, *EarthPictures[FrameNumber - 1]);
    if (minutes >= kMinutesPerDay) {
        Timer1->setEnabled(false);
        return;
    }

    // Screen y runs down, so a growing angle carries the satellite clockwise.
    const long double theta = OrbitAngle;
    const platform::Offset first = platform::onCircle(kOrbitRadius, theta);
    const platform::Offset second = platform::onCircle(kOrbitRadius, theta + kSecondDotLead);

    canvas->pen.color = platform::clRed;
    canvas->pen.width = kDotPenWidth;
    canvas->Ellipse(platform::dotBox(kDotLeft, kDotTop, kDotSize, kDotSize, first));
    canvas->Ellipse(platform::dotBox(kDotLeft, kDotTop, kDotSize, kDotSize, second));

    OrbitAngle = static_cast<double>(OrbitAngle + kAngleStep);
}

void TWorldForm::WorldButtonMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int,
                                      int)
{
    // While the button is held its face shows the moment reached, not the first picture.
    WorldButton->setGlyph(*EarthPictures[FrameNumber - 1]);
}

void TWorldForm::FormClick(QObject*) { }

} // namespace globerond
