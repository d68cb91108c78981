#include "demo.h"

#include "Unit1.h"

#include <platform/canvas.h>

namespace record {
namespace {

// The spectrograph's run: a click on the window starts it; its timer goes on once
// both half-circles are complete, but its ticks then draw nothing more. The canvas
// records its calls so that the first such tick is seen.
class SpectrographeDemo : public FormDemo<TForm1> {
public:
    SpectrographeDemo() { m_form.canvas()->setRecording(true); }

    // A click on the window's background, right of the field.
    void start() override { clickOn(&m_form, {420, 120}); }

    Tick tick() override
    {
        if (!m_form.Timer1->tick())
            return Tick::NotDelivered;
        return m_form.canvas()->takeRecord().isEmpty() ? Tick::AfterEnd : Tick::Running;
    }

    // The first start goes on from progress 0, where activation left it: 100 ticks
    // of the straight run from the source, then 30 for the two half-circles.
    int length() const override { return 130; }
};

} // namespace

std::unique_ptr<Demo> makeSpectrographeDemo()
{
    return std::make_unique<SpectrographeDemo>();
}

} // namespace record
