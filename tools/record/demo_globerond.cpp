#include "demo.h"

#include "World_f.h"

#include <platform/paintbox.h>
#include <platform/picturebutton.h>

namespace record {
namespace {

// The satellite run: a click on the button's face starts it, and it stops by
// itself after one day, fifteen pictures later.
class GloberondDemo : public FormDemo<TWorldForm> {
public:
    QWidget& surface() override { return *m_form.PaintBox1; }
    platform::TraceLayer& trace() override { return m_form.PaintBox1->trace(); }

    // The face left of the globe, where the button takes the click.
    void start() override { clickOn(m_form.WorldButton, {8, 120}); }

    Tick tick() override
    {
        if (!m_form.Timer1->tick())
            return Tick::NotDelivered;
        return m_form.Timer1->enabled() ? Tick::Running : Tick::Last;
    }

    int length() const override { return 15; }
};

} // namespace

std::unique_ptr<Demo> makeGloberondDemo()
{
    return std::make_unique<GloberondDemo>();
}

} // namespace record
