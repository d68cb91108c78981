#include "animation.h"

#include "World_f.h"
#include "testkit.h"

#include <platform/paintbox.h>

namespace bench {
namespace {

class Globerond : public Animation {
public:
    QString name() const override { return QStringLiteral("globerond"); }
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return *m_form.Timer1; }
    platform::Canvas& canvas() override { return *m_form.PaintBox1->canvas(); }
    const platform::TraceLayer& trace() override { return m_form.PaintBox1->trace(); }

    // The button's face, left of the paint box that lies on it.
    void clickStart() override { testkit::click(m_form.WorldButton, QPoint(8, 120)); }
    void callStart() override { m_form.WorldButton->mouse.onClick(m_form.WorldButton); }
    // A run stops its clock by itself after one day.
    bool runEnded() override { return !m_form.Timer1->enabled(); }
    QString state() override { return m_form.Label1->caption(); }

private:
    TWorldForm m_form;
};

} // namespace

std::unique_ptr<Animation> makeAnimation()
{
    return std::make_unique<Globerond>();
}

} // namespace bench
