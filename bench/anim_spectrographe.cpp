#include "animation.h"

#include "Unit1.h"
#include "testkit.h"

namespace bench {
namespace {

// Both half-circles are complete once the run's progress passes this.
constexpr double kRunComplete = 12.9;

class Spectrographe : public Animation {
public:
    QString name() const override { return QStringLiteral("spectrographe"); }
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return *m_form.Timer1; }
    platform::Canvas& canvas() override { return *m_form.canvas(); }
    const platform::TraceLayer& trace() override { return m_form.trace(); }

    // The window's own surface, clear of every label: once the run is complete one
    // click replays it on a cleared window.
    void clickStart() override { testkit::click(&m_form, QPoint(420, 120)); }
    void callStart() override { m_form.mouse.onClick(&m_form); }
    bool runEnded() override { return m_form.progress() > kRunComplete; }
    QString state() override { return QStringLiteral("Progress %1").arg(m_form.progress()); }

private:
    TForm1 m_form;
};

} // namespace

std::unique_ptr<Animation> makeAnimation()
{
    return std::make_unique<Spectrographe>();
}

} // namespace bench
