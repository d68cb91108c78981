#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace platform {
class Form;
class Timer;
class TraceLayer;
} // namespace platform

namespace record {

// Where a demonstration stands after one more tick.
enum class Tick {
    Running,     // the tick belongs to the demonstration and more follow
    Last,        // the tick was the demonstration's last one
    AfterEnd,    // the demonstration was already complete: the tick showed nothing new
    NotDelivered // the timer is off: there was no tick
};

// One of the suite's animation programs as a user runs it: its real window, the
// click that starts it, and how to tell that its demonstration is over.
class Demo {
public:
    virtual ~Demo() = default;

    virtual platform::Form& form() = 0;
    virtual platform::Timer& timer() = 0;

    // The surface the animation draws on (the window itself or a paint box on it),
    // and the drawings it holds.
    virtual QWidget& surface() = 0;
    virtual platform::TraceLayer& trace() = 0;

    // The user's start: a click sent through the window, where the program takes it.
    virtual void start() = 0;

    // Delivers one tick, as the event loop would, and says where the demonstration
    // stands after it.
    virtual Tick tick() = 0;

    // How many ticks the whole demonstration lasts: the one that ends it included,
    // the ones after it left out.
    virtual int length() const = 0;
};

// The programs that can be recorded, in the order of the suite.
QStringList demoNames();

// The demonstration of `program` with its window created but not yet shown; null
// for a name that is not one of demoNames().
std::unique_ptr<Demo> createDemo(const QString& program);

} // namespace record

namespace record {

// What the demonstrations share: the program's form, its timer Timer1, and the
// window as drawing surface unless the program draws elsewhere.
template <class ProgramForm>
class FormDemo : public Demo {
public:
    platform::Form& form() override { return m_form; }
    platform::Timer& timer() override { return *m_form.Timer1; }
    QWidget& surface() override { return m_form; }
    platform::TraceLayer& trace() override { return m_form.trace(); }

protected:
    ProgramForm m_form;
};

// Each program's demonstration, built with that program's own form.
std::unique_ptr<Demo> makeGloberondDemo();
std::unique_ptr<Demo> makeOrbitesDemo();
std::unique_ptr<Demo> makeSpectrographeDemo();
std::unique_ptr<Demo> makeCyclotronDemo();

// A left click at `at` of `widget`, sent through its window as the windowing
// system would deliver it.
void clickOn(QWidget* widget, QPoint at);

} // namespace record
