#pragma once

#include "platform/classroom/program.h"
#include "platform/core/timer.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The zooms a window may be opened at.
inline constexpr qreal kMinZoom = 1.0;
inline constexpr qreal kMaxZoom = 4.0;

// What a teacher in front of a projector can ask of a program: the window enlarged,
// at start or by a key, and, for an animation, its pace, a single step while it is
// paused, and its picture for a slide. None of it changes what the program shows or
// does when nothing is asked.
struct ClassroomOptions {
    qreal zoom = 1.0;
    // Whether --zoom was given, even as 1.
    bool zoomAsked = false;
    bool fullScreen = false;
    Pace pace = Pace::Normal;
    // The language chosen with --lang; empty where the system's locale decides.
    QString language;

    // A program with a quantitative model: --model shows its window in place of the
    // demonstration's, from the preset (--preset) and the values (--set, in the
    // order given) asked for; --csv and --readouts run it to its end without any
    // window and write its data to a file (standard output for "-") or its readouts
    // to the standard output. --set, --preset, --csv and --readouts imply --model.
    bool model = false;
    QString preset;
    QList<std::pair<QString, QString>> sets;
    QString csv;
    bool readouts = false;
    // Whether the model runs without a window.
    bool headless() const { return !csv.isEmpty() || readouts; }
};

// Sets `model` as `options` ask: the preset, then each --set in its order. False, and
// why in the user's language, at the first value refused; the command line has
// checked them already, on a model of the same program.
bool applyModelOptions(physics::Model& model, const ClassroomOptions& options, QString* error);

// The outcome of reading a program's command line: either the options to start
// with, or a text to print and the status to end with, before any window opens.
struct CommandLine {
    // The texts of the command line (--help, the errors, the paces' names) are
    // translated in a context of their own.
    Q_DECLARE_TR_FUNCTIONS(platform::CommandLine)

public:
    ClassroomOptions options;
    bool proceed = true;
    int status = 0;
    QString output; // for the standard output (--help, --version)
    QString error;  // one line for the standard error
};

// Reads `arguments` (the program's name first, as in argv). Of Qt's own options,
// -platform and -display are left for the application object; the others are
// refused as unknown.
CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind);
// The same for a program whose own facts the help tells (its edit box).
CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind,
                            const ProgramUsage& usage);

// The French text of --help: the options and the keys, with the paragraph on the
// edit box for a program that has one.
QString commandLineHelp(const QString& program, ProgramKind kind);
QString commandLineHelp(const QString& program, ProgramKind kind, const ProgramUsage& usage);

// The program's version, as --version prints it.
QString programVersion();

// The rule every option's value follows: names are taken in capitals or small
// letters alike, and nothing may stand around a value, no blank, no line.
// The language a value names, as its code (en for EN), if the programs speak it.
std::optional<QString> languageFromName(const QString& name);

// The words a pace is called by in the notice.
QString paceName(Pace pace);
// The pace a command line names: slow, normal or fast (or lente, normale, rapide).
std::optional<Pace> paceFromName(const QString& name);

} // namespace platform
