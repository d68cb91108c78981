#include "demo.h"

#include "Unit1.h"

#include <platform/canvas.h>
#include <platform/label.h>

namespace record {
namespace {

// Every tick draws the field symbol (a circle, "x" and "B") before the step of the
// path.
constexpr int kSymbolCalls = 3;

// The cyclotron's run: a click on " Cliquez !" starts it. The timer never stops;
// after the last step at the exit the next tick draws no more of the path and only
// shows the final count, which ends the demonstration.
class CyclotronDemo : public FormDemo<TForm1> {
public:
    CyclotronDemo() { m_form.canvas()->setRecording(true); }

    void start() override
    {
        m_form.canvas()->takeRecord();
        m_out = false;
        clickOn(m_form.Label1, {10, 6});
    }

    Tick tick() override
    {
        if (!m_form.Timer1->tick())
            return Tick::NotDelivered;
        if (m_form.canvas()->takeRecord().size() > kSymbolCalls)
            return Tick::Running;
        if (m_out)
            return Tick::AfterEnd;
        m_out = true;
        return Tick::Last;
    }

    // Fifty steps, and the tick that shows the count of 50.
    int length() const override { return 51; }

private:
    bool m_out = false;
};

} // namespace

std::unique_ptr<Demo> makeCyclotronDemo()
{
    return std::make_unique<CyclotronDemo>();
}

} // namespace record
