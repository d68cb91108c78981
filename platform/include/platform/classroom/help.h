#pragma once

#include "platform/classroom/program.h"

#include <QList>
#include <QString>

namespace platform {

// Where the help is read. On a desktop a program has the keyboard and a command
// line; in a web page it has the page's bar of buttons, perhaps only a finger, and
// the page's address for its options.
enum class HelpPlace { Desktop, Page };

// One line of the help: what to press, tap or type, and what it does.
struct HelpLine {
    QString what;
    QString meaning;
};

// A part of the help under its own title, with a paragraph after its lines.
struct HelpSection {
    QString title;
    QList<HelpLine> lines;
    QString note;
};

// The help of `program` as it is read at `place`, in the language installed: the
// gestures, the keys that work there, and the options of the command line or of the
// page's address. A launcher has no pace, step or picture, and no page. A program with
// a model window (`model`) has a section for it too.
QList<HelpSection> helpSections(const QString& program, ProgramKind kind, const ProgramUsage& usage,
                                HelpPlace place, bool model = false);

// The same as rich text for a label that wraps: a heading, then each section's
// title, its lines as a table of two columns, and its note.
QString helpRichText(const QString& heading, const QList<HelpSection>& sections);

// The scale the help is drawn at inside a window `roomWidth` pixels wide whose form
// is drawn at `stageScale`: the stage's own, so that it reads from wherever the form
// does, never below 1, and no larger than lets a box `boxWidth` pixels wide at
// scale 1 fit the window.
qreal helpScale(qreal stageScale, int roomWidth, int boxWidth);

} // namespace platform
