#pragma once

#include "platform/classroom/program.h"

#include <QPoint>
#include <QString>
#include <memory>

class QWidget;

namespace platform {

class Canvas;
class Form;
class Timer;
class TraceLayer;

// A point of a widget, in the widget's own coordinates: where a user clicks.
struct Spot {
    QWidget* widget = nullptr;
    QPoint at;
};

// What the tools and the tests need to know of an animation program to play it as a
// user does: its real window and timer, the surface its ticks draw on, where the
// click that starts a run goes, and how to tell that a run or the whole
// demonstration is over. Each animation program says these facts once, in the
// driver beside its form; the recorder, the benchmarks and the tests all read them
// from there.
class Demonstration {
public:
    virtual ~Demonstration();

    virtual QString name() const = 0;
    virtual Form& form() = 0;
    virtual Timer& timer() = 0;

    // The surface the ticks draw on (the window itself unless the program draws on a
    // paint box), its canvas and the drawings it holds.
    virtual QWidget& surface();
    virtual Canvas& canvas();
    virtual TraceLayer& trace();

    // Where a user clicks to start the demonstration, and to start it again once a
    // run is over.
    virtual Spot startSpot() = 0;
    // Raises the handler that the start click raises, for a window that is not shown.
    virtual void callStart() = 0;

    // Whether the current run has come to its end by itself, so that a user would
    // start it again. A run that never ends says false.
    virtual bool runEnded() = 0;
    // Whether the whole demonstration has been shown: by default when its run ends;
    // a program whose run never ends names the moment taken as its end.
    virtual bool complete() { return runEnded(); }

    // How many ticks the whole demonstration lasts from the first start, the one
    // that ends it included; and how many a run started again after its end lasts
    // (0 for a run that never ends).
    virtual int length() const = 0;
    virtual int restartLength() const = 0;

    // Whether a run that the user started stands paused: its clock stopped by a
    // click, not by the run's end. One tick may then be shown as the clock would
    // have delivered it. False before the first start.
    virtual bool paused() { return false; }

    // The model's state in a few words, for reports.
    virtual QString state() = 0;

    // What the pointer does on the program's window and whether the window has an
    // edit box, in the language installed, for the program's help. A program
    // states it once as a static programUsage(), which --help reads before any
    // window exists, and returns it here; a stand-in says nothing.
    virtual ProgramUsage usage() const { return {}; }

    // Where the run stands, in a few words of the user's language (the orbit the
    // satellite is on, the step reached), for those who cannot see the window: a
    // page reads it out to a screen reader. Empty where there is nothing to say.
    virtual QString progress() { return {}; }
};

// A driver together with the form it drives, for tools that create the window
// themselves: the form lives exactly as long as its driver.
template <class FormType, class Driver>
class OwnedDemonstration final : public Driver {
public:
    OwnedDemonstration()
        : OwnedDemonstration(std::make_unique<FormType>())
    {
    }

private:
    explicit OwnedDemonstration(std::unique_ptr<FormType> form)
        : Driver(*form)
        , m_form(std::move(form))
    {
    }

    std::unique_ptr<FormType> m_form;
};

} // namespace platform
