#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace physics {

// One quantity a student may change. Numbers are held in SI units; `shownUnit` and
// `shownFactor` say how a control presents them (a voltage held in volts shown in
// kilovolts has shownUnit "kV" and shownFactor 1e3).
struct Parameter {
    enum class Kind {
        Number, // a value in [minimum, maximum], typed with its unit and SI prefix
        Choice, // one word of `choices` (particle=proton)
        Switch, // on or off
        List,   // several words of `choices`, comma-separated (ions=Ne20,Ne22)
    };
    QString name{};  // as --set and a page's address spell it: "B", "U", "ions"
    QString label{}; // in the user's language, for the control
    Kind kind = Kind::Number;
    QString unit{}; // SI symbol of a Number: "T", "V", "m", "%", "°"; empty for a pure number
    double minimum = 0;
    double maximum = 0; // a List: the most words it takes
    QString shownUnit{};
    double shownFactor = 1;
    int shownDecimals = 2;
    QStringList choices{}; // Choice and List: the words taken; Switch: {"off", "on"}
    // A Choice's words as its control names them, in the user's language, one per
    // word ("la Terre" for earth); the words themselves where there are none.
    QStringList choiceLabels{};
    // Words a Number takes besides a value, each standing for a value the model works
    // out itself (dv1=hohmann), and how a control names each, in the user's language
    // (a button "Hohmann" beside the slider).
    QStringList keywords{};
    QStringList keywordLabels{};
};

// A textbook case: every quantity set at once, and what it asks a student.
struct Preset {
    QString id{};                                // as --preset spells it
    QString label{};                             // in the user's language, named by what it shows
    QList<std::pair<QString, QString>> values{}; // parameter name, value as --set takes it
    QString question{};                          // the exercise's question, in the user's language
    QStringList answers{}; // names of the readouts that answer it, hidden in exercise mode
};

// A computed quantity, in SI units. `electronvolts` is set for an energy that a
// textbook gives in eV too. A quantity that has no value now (the period of an open
// orbit, a row of a table not reached yet) is NaN: a dash in the window, nan in the
// readouts' lines.
struct Readout {
    QString name{};  // as --readouts prints it: "R1", "f", "Ek_exit"
    QString label{}; // in the user's language
    double value = 0;
    QString unit{}; // SI symbol
    int significant = 4;
    bool perRun = true; // computed once per run, or updated as the run goes
    std::optional<double> electronvolts{};
};

// A column of the run's data, one row per computed step.
struct Column {
    QString name{}; // "t", "x1", "vx1", "Ek1"
    QString unit{}; // SI symbol: "s", "m", "m/s", "J"
};

// A quantitative model of one demonstration's phenomenon, in real units, apart from
// any window: the model window shows it, the headless command line runs it, and the
// tests check it against textbook answers. A run advances by a fixed step of model
// time per call to step(), whatever pace the window animates it at.
class Model {
public:
    virtual ~Model();

    virtual QString id() const = 0; // the program's name
    virtual QList<Parameter> parameters() const = 0;
    virtual QList<Preset> presets() const = 0;

    // The current value of a parameter as --set would take it back ("0.25", "proton",
    // "Ne20,Ne22", "on", "hohmann"), and a Number's value in SI units.
    virtual QString value(const QString& name) const = 0;
    virtual double number(const QString& name) const = 0;
    // Sets a parameter from text as --set spells it ("250mT", "20kV", "31.25cm",
    // "proton"). On a bad name, word, unit or a value out of range, nothing changes
    // and `error` says why in the user's language.
    virtual bool set(const QString& name, const QString& text, QString* error) = 0;
    // Every parameter back to its default.
    virtual void reset() = 0;
    // Every parameter as the preset says (the others at their defaults).
    bool applyPreset(const QString& id, QString* error);

    // The run from its start with the current values: time 0, nothing traced.
    virtual void restart() = 0;
    // One fixed step of model time; false once the run has ended (the step then does
    // nothing).
    virtual bool step() = 0;
    virtual bool finished() const = 0;
    virtual double time() const = 0;     // s since the start of the run
    virtual double timeStep() const = 0; // s of model time per step

    virtual QList<Readout> readouts() const = 0;
    // Where the model stops being right, or what ended a run early, in the user's
    // language (a relativistic energy, a fall into the atmosphere); empty otherwise.
    virtual QStringList notices() const { return {}; }

    // The run's data so far: the columns, and one row per computed step from time 0
    // (the start included).
    virtual QList<Column> columns() const = 0;
    virtual QList<QList<double>> rows() const = 0;
    // The same one row at a time, for a reader that follows the run as it goes (a
    // drawing that adds the steps since its last frame) without copying it whole.
    // A model that can compute a row on its own overrides both; by default they read
    // rows().
    virtual qsizetype rowCount() const;
    virtual QList<double> row(qsizetype index) const;
};

} // namespace physics
