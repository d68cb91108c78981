#pragma once

#include "platform/classroom/commandline.h"
#include "platform/core/timer.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;
class QLabel;
class QMargins;
class QTimer;
class QWidget;

namespace platform {

class Demonstration;
class Form;
class Stage;

// The classroom keys and the enlarged window of one program's main form. It shows
// the form, and from then on watches the keys that reach it, whichever control has
// the focus, leaving to a control the keys it uses itself.
//
// Enlarged, the form is shown inside a window of its own, the stage, drawn at the
// largest scale that fits it (or at the zoom asked for), centred on a black ground:
// widgets paint themselves at that scale and the drawings are made at the screen's
// resolution times the scale, so that text, dots and lines stay sharp. Mouse and keys
// reach the form through the stage as they do on the form itself.
// Where a window of `size` opens over `owner`: centred on it, and whole on its
// screen, frame included.
QPoint placeOver(QSize size, const QWidget* owner);

// Writes `image` as a PNG file under `path`, whole or not at all: until the file
// is complete on the disk the name holds what it held before. False, with the
// reason (most often the system's own words), if it could not be written.
bool writePicture(const QImage& image, const QString& path, QString* reason = nullptr);
// The same for any file's bytes.
bool writeFile(const QByteArray& bytes, const QString& path, QString* reason = nullptr);

// A file a user saves from a program: what the save dialog offers, and how the file
// is written once a name is chosen.
struct FileOffer {
    QString dialogName; // the dialog's object name
    QString title;      // the dialog's title
    QString filter;     // the file type it shows ("Images PNG (*.png)")
    QString suffix;     // given to a name typed without one ("png")
    QString name;       // the name offered
    QStandardPaths::StandardLocation folder = QStandardPaths::DocumentsLocation;
    // The message of a failed write, with %1 the path and %2 the reason.
    QString failure;
    // The file's bytes, which a page offers as a download.
    std::function<QByteArray()> contents;
    // Writes the file at a path, whole or not at all; false, with the reason, if
    // it could not be written.
    std::function<bool(const QString& path, QString* reason)> write;
};

// Asks for a file name through the save dialog over `owner`, offering the offer's
// name in its folder (the user's home if there is none), and writes the file there,
// saying in a message why it could not be. In a page, offers a download instead.
void saveThroughDialog(QWidget* owner, const FileOffer& offer);
// What Ctrl+S offers for a picture: a PNG file named `name` in the pictures folder.
FileOffer pictureOffer(const QImage& image, const QString& name);
// Puts a picture on the clipboard (the page's in a page), as Ctrl+C does.
void copyPicture(const QImage& image);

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
    // The scale the form is drawn at now: 1 when shown as it is.
    qreal scale() const;
    // The window that shows the form enlarged, or null while it is shown as it is.
    QWidget* stage() const;
    // Where the form's client area is drawn on the screen, in the screen's pixels.
    QRect formArea() const;

    Pace pace() const { return m_pace; }
    void setPace(Pace pace);
    void slower();
    void faster();
    // One tick of a paused run, as the clock would deliver it. Returns whether one ran.
    bool step();

    // The window's client area as it is drawn now, at the current scale.
    QImage picture() const;
    void copyPicture();
    // Writes the picture as a PNG file, whole or not at all; false, with the
    // reason, if it could not be.
    bool savePicture(const QString& path, QString* reason = nullptr) const;
    // Asks for a file name, offering defaultPictureName() in the user's pictures
    // folder, and saves the picture there as PNG.
    void savePictureAs();
    QString defaultPictureName() const;

    // The program's model, a window of its own beside the demonstration
    // (platform/model/), where the program has one: `create` makes it at its first
    // showing. The key M then shows it in place of the demonstration's window, and
    // the help tells of its keys. A program without one ignores M.
    using ModelFactory = std::function<std::unique_ptr<QWidget>(Classroom&)>;
    void setModel(ModelFactory create);
    bool hasModel() const { return static_cast<bool>(m_modelFactory); }
    // The model window, once made.
    QWidget* modelWindow() const { return m_model.get(); }
    // Shows the model window in place of the demonstration's (the key M, the
    // option --model, a page's ?model and its Model button): over the same place,
    // in full screen if the demonstration was. The demonstration's clock waits
    // meanwhile. Does nothing without a model.
    void showModel();
    // Shows the demonstration's window again in place of the model window, as it
    // was shown before (enlarged, in full screen), or as the options asked for if
    // the program started with the model.
    void showDemonstration();
    bool modelShown() const;

    // Shows the help: the keys, gestures and options of this program where it runs.
    // Called while the help is shown (F1 again, the page's Help button), it closes it.
    void showHelp();
    QWidget* helpWindow() const { return m_help.data(); }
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
    QMargins frameMargins() const;
    bool screenHasRoom() const;
    void showNotice(const QString& text);
    // Shows the help over the window shown now, or inside it in full screen and in a
    // page.
    void placeHelp();
    // Moves the help, if it was `shown` before a switch, over the window shown after.
    void keepHelpOver(bool shown);
    // Puts its text in the help, once.
    void fillHelp();
    // Sets the help's fonts and sizes at `scale` and returns the size it takes in
    // `room`: `preferred` pixels wide at scale 1, as tall as its text needs.
    QSize sizeHelp(qreal scale, int preferred, QSize room);
    bool helpShownInside() const;
    // Closes the help drawn inside the window at a press outside it, which the
    // program then never sees; true for an event taken so.
    bool helpTakes(QObject* watched, QEvent* event);
    QWidget* topWindow() const;
    void runLater(std::function<void()> action);

    Form& m_form;
    ProgramKind m_kind;
    Demonstration* m_demonstration;
    qreal m_zoom = 1.0;
    Pace m_pace = Pace::Normal;
    QRect m_formGeometry;
    std::unique_ptr<Stage> m_stage;
    QPointer<QDialog> m_help;
    // The help's text.
    QPointer<QWidget> m_helpText;
    // A press that closed the help: its release, and a double click made of it and
    // the next press, are the help's too.
    bool m_helpReleasePending = false;
    bool m_helpClosedByPress = false;
    // Sizes the help again once the window has changed size.
    QTimer* m_helpRefit = nullptr;
    QLabel* m_notice = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QTimer* m_later = nullptr;
    std::function<void()> m_pending;
    ClassroomOptions m_options;
    bool m_shown = false;
    ModelFactory m_modelFactory;
    std::unique_ptr<QWidget> m_model;
    // Whether the demonstration's window was in full screen when the model took its
    // place.
    bool m_demonstrationFullScreen = false;
    // The demonstration's clock, held while the model window takes its place, and
    // whether it was going.
    bool m_demonstrationHeld = false;
    bool m_demonstrationClock = false;
};

} // namespace platform
