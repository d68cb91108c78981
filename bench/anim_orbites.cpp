#include "animation.h"

#include "Unit1.h"
#include "testkit.h"

namespace bench {
namespace {

class Orbites : public Animation {
public:
    QString name() const override { return QStringLiteral("orbites"); }
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return *m_form.Timer1; }
    platform::Canvas& canvas() override { return *m_form.canvas(); }
    const platform::TraceLayer& trace() override { return m_form.trace(); }

    // The window's free surface, clear of the labels and of every orbit.
    void clickStart() override { testkit::click(&m_form, QPoint(40, 40)); }
    void callStart() override { m_form.mouse.onClick(&m_form); }
    // The satellite stays on the geostationary orbit for good.
    bool runEnded() override { return false; }
    QString state() override
    {
        return QStringLiteral("TransferPhase %1, GeoAngle %2")
            .arg(m_form.transferPhase(), 0, 'f', 4)
            .arg(m_form.geoAngle(), 0, 'f', 2);
    }

private:
    TForm1 m_form;
};

} // namespace

std::unique_ptr<Animation> makeAnimation()
{
    return std::make_unique<Orbites>();
}

} // namespace bench
