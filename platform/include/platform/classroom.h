#pragma once

#include "platform/timer.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;
class QLabel;
class QTimer;
class QWidget;

namespace platform {

class Demonstration;
class Form;
class Stage;

// What a teacher in front of a projector can ask of a program: the window enlarged,
// at start or by a key, and, for an animation, its pace, a single step while it is
// paused, and its picture for a slide. None of it changes what the program shows or
// does when nothing is asked.
enum class ProgramKind { Animation, Launcher };

struct ClassroomOptions {
    qreal zoom = 1.0;
    bool fullScreen = false;
    Pace pace = Pace::Normal;
    // The language chosen with --lang; empty where the system's locale decides.
    QString language;
};

// The outcome of reading a program's command line: either the options to start
// with, or a text to print and the status to end with, before any window opens.
struct CommandLine {
    ClassroomOptions options;
    bool proceed = true;
    int status = 0;
    QString output; // for the standard output (--help, --version)
    QString error;  // one line for the standard error
};

// Reads `arguments` (the program's name first, as in argv). Qt's own options, such
// as -platform or -style, are left for the application object.
CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind);

// The French text of --help and of the help window: the keys and the options.
QString commandLineHelp(const QString& program, ProgramKind kind);
QString keysHelp(ProgramKind kind);

// The program's version, as --version prints it.
QString programVersion();

// The words a pace is called by in the notice.
QString paceName(Pace pace);
// The pace a command line names: slow, normal or fast (or lente, normale, rapide).
std::optional<Pace> paceFromName(const QString& name);

// The classroom keys and the enlarged window of one program's main form. It shows
// the form, and from then on watches the keys that reach it, whichever control has
// the focus, leaving to a control the keys it uses itself.
//
// Enlarged, the form is shown inside a window of its own, the stage, drawn at the
// largest scale that fits it (or at the zoom asked for), centred on a black ground:
// widgets paint themselves at that scale and the drawings are made at the screen's
// resolution times the scale, so that text, dots and lines stay sharp. Mouse and keys
// reach the form through the stage as they do on the form itself.
class Classroom : public QObject {
    Q_OBJECT

public:
    // `demonstration` is the animation program's driver, null for the launcher.
    Classroom(Form& form, ProgramKind kind, Demonstration* demonstration = nullptr);
    ~Classroom() override;

    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    // Shows the form as the options say: as it is, enlarged, or in full screen.
    void show(const ClassroomOptions& options);

    bool isFullScreen() const;
    void setFullScreen(bool on);
    // The zoom asked for at start, which the window keeps out of full screen.
    qreal zoom() const { return m_zoom; }
    // The scale the form is drawn at now: 1 when shown as it is.
    qreal scale() const;
    // The window that shows the form enlarged, or null while it is shown as it is.
    QWidget* stage() const;

    Pace pace() const { return m_pace; }
    void setPace(Pace pace);
    void slower();
    void faster();
    // One tick of a paused run, as the clock would deliver it. Returns whether one ran.
    bool step();

    // The window's client area as it is drawn now, at the current scale.
    QImage picture() const;
    void copyPicture();
    bool savePicture(const QString& path) const;
    // Asks for a file name, offering defaultPictureName() in the user's pictures
    // folder, and saves the picture there as PNG.
    void savePictureAs();
    QString defaultPictureName() const;

    void showHelp();
    QWidget* helpWindow() const { return m_help.get(); }
    // The short notice of the pace, shown over the window when it changes.
    QLabel* notice() const { return m_notice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* key);
    bool belongsHere(QObject* watched) const;
    bool focusTakes(const QKeyEvent* key) const;
    void enlarge(bool fullScreen);
    void restore();
    void showNotice(const QString& text);
    QWidget* topWindow() const;
    void runLater(std::function<void()> action);

    Form& m_form;
    ProgramKind m_kind;
    Demonstration* m_demonstration;
    qreal m_zoom = 1.0;
    Pace m_pace = Pace::Normal;
    QRect m_formGeometry;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<QWidget> m_help;
    QLabel* m_notice = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QTimer* m_later = nullptr;
    std::function<void()> m_pending;
};

} // namespace platform
