#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace physics {
class Model;
}

namespace platform {

// What the shared layer knows of a program of the suite before any window exists:
// whether it is an animation, whose run a teacher can slow, step and picture, or a
// launcher; and what its help says of it alone.
enum class ProgramKind { Animation, Launcher };

// The ways a user acts on a program's window with the pointer. A page names them as
// a finger makes them too: a tap, two quick taps, a long press.
enum class Gesture { Click, DoubleClick, Hold };

// What a gesture does in one program, in the program's own words: where it is made
// when that matters, and what it does there.
struct GestureUse {
    Gesture gesture;
    QString meaning;
};

// A key of a program's own in its model window (a command of its scene), and what it
// does, for the help.
struct KeyUse {
    QString key;
    QString meaning;
};

// What a program's help says of that program alone: what the pointer does on its
// window, and whether the window has an edit box, which keeps some of the classroom
// keys for itself. Each program says it once, beside its form (its driver).
struct ProgramUsage {
    QList<GestureUse> gestures;
    bool editBox = false;
    // Makes the program's quantitative model, where it has one: the command line
    // then takes the model's options (--model, --set, --preset, --csv, --readouts)
    // and checks their values against it, and --help tells of them.
    std::unique_ptr<physics::Model> (*model)() = nullptr;
    // The keys its model window adds to the model window's own.
    QList<KeyUse> modelKeys;
};

} // namespace platform
