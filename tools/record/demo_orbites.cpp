#include "demo.h"

#include "Unit1.h"

#include <numbers>

namespace record {
namespace {

// The orbit insertion never ends by itself: the satellite stays on the
// geostationary orbit. The demonstration is taken to end once it has gone round
// that orbit once, which the model's angle on it tells: it starts at 1.5 and grows
// only while the satellite is there.
constexpr double kGeoStart = 1.5;

class OrbitesDemo : public FormDemo<TForm1> {
public:
    // A click on the black window, away from the labels.
    void start() override { clickOn(&m_form, {40, 40}); }

    Tick tick() override
    {
        if (!m_form.Timer1->tick())
            return Tick::NotDelivered;
        return m_form.geoAngle() >= kGeoStart + 2 * std::numbers::pi ? Tick::Last : Tick::Running;
    }

    // 39 ticks on the low orbit, 325 on the transfer ellipse, 629 round the
    // geostationary orbit.
    int length() const override { return 993; }
};

} // namespace

std::unique_ptr<Demo> makeOrbitesDemo()
{
    return std::make_unique<OrbitesDemo>();
}

} // namespace record
