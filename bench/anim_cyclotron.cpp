#include "animation.h"

#include "Unit1.h"
#include "testkit.h"

#include <platform/edit.h>

namespace bench {
namespace {

class Cyclotron : public Animation {
public:
    QString name() const override { return QStringLiteral("cyclotron"); }
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return *m_form.Timer1; }
    platform::Canvas& canvas() override { return *m_form.canvas(); }
    const platform::TraceLayer& trace() override { return m_form.trace(); }

    // " Cliquez !" starts the path again from the beginning.
    void clickStart() override { testkit::click(m_form.Label1, QPoint(10, 6)); }
    void callStart() override
    {
        // A window that is never shown is never activated by the desktop; the
        // activation a user's first click brings comes first, as on screen.
        m_form.ensureActivated();
        m_form.Label1->mouse.onClick(m_form.Label1);
    }
    // Out by the exit, the counter stays at the last step.
    bool runEnded() override { return m_form.Edit1->text() == QLatin1String("50"); }
    QString state() override { return QStringLiteral("step %1").arg(m_form.Edit1->text()); }

private:
    TForm1 m_form;
};

} // namespace

std::unique_ptr<Animation> makeAnimation()
{
    return std::make_unique<Cyclotron>();
}

} // namespace bench
