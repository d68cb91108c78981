/*
 * Runs a physics model in a window: the timer calls tick(), which advances the model, hands the
 * count of steps to the drawing and lets the readouts follow at a slower rhythm. Controls, presets
 * and the reset change the model's values and go through restart(), so that the drawing and the
 * readouts belong to one run with one set of values. Keys come in through a filter on the whole
 * application and are sorted by handleKey(). m_running, m_preset and m_revealed hold the window's
 * state, and m_updating silences the controls' handlers while the window itself writes to them.
 */
#include "platform/model/modelwindow.h"

#include "model/modeldrawing.h"
#include "system/browser.h"

#include "platform/classroom/classroom.h"
#include "platform/classroom/commandline.h"
#include "platform/model/quantityformat.h"
#include "platform/system/language.h"

#include <physics/csv.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace platform {
namespace {

// The clock of the drawing, each tick a frame showing the scene's fixed number of the
// model's steps.
constexpr int kTickMilliseconds = 1000 / kFramesPerSecond;
constexpr int kNoticeMilliseconds = 1500;
// How often the readouts follow a run: five times a second.
constexpr double kReadoutMilliseconds = 200;

} // namespace

// The drawing enters the layout before the panel, which puts it on the left or on top. The
// refreshes come last: they need the controls that buildPanel() makes and a model already standing
// at its start.
ModelWindow::ModelWindow(std::unique_ptr<physics::Model> model, std::unique_ptr<Scene> scene,
                         Classroom* classroom, QWidget* parent)
    : QWidget(parent)
    , m_model(std::move(model))
    , m_scene(std::move(scene))
    , m_classroom(classroom)
{
    setObjectName(QStringLiteral("modelWindow"));
    // On its own the window counts as the application's, which may end when it closes; opened from
    // a classroom, it closes without ending the application.
    setAttribute(Qt::WA_QuitOnClose, classroom == nullptr);
    m_timer.setInterval(kTickMilliseconds);
    m_timer.onTimer = [this](QObject* /*sender*/) { tick(); };

    auto* layout = new QHBoxLayout(this);
    // The window takes any size a screen gives it (a phone's 320 pixels too): the
    // controls go under the drawing where they do not fit beside it (arrange()).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_drawing = new ModelDrawing(*m_scene, this);
    m_drawing->setLight(lightBackground());
    connect(m_drawing, &ModelDrawing::clicked, this, [this] { toggleRunning(); });
    layout->addWidget(m_drawing, 1);
    buildPanel();

    if (m_classroom)
        m_timer.setPace(m_classroom->pace());
    m_model->restart();
    // At least one step per tick: with zero, tick() would never advance the model and the run
    // would never end.
    m_stepsPerTick = std::max(1, m_scene->stepsPerTick());
    refreshControls();
    refreshPresetText();
    refreshRunButton();
    resize(1100, 720);
    // Keys reach whichever control has the focus: they are looked at on their way.
    QApplication::instance()->installEventFilter(this);
}

void ModelWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

ModelWindow::~ModelWindow()
{
    // The application object may already be gone when the window is destroyed, hence the test.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    // The controls go while the model they set is still there: the one with the
    // focus hands in what was typed as it loses it.
    m_updating = true;
    // Left to QWidget's destructor, the children would go after the members, the model and the
    // scene among them, and a handler called on the way would reach destroyed objects.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* ModelWindow::drawing() const
{
    return m_drawing;
}

// The run.

void ModelWindow::restart()
{
    // m_running is left as it is: a run that was going goes on from the new start, a paused one
    // stays paused there. The steps per tick are asked for again because the scene may answer
    // differently for the new values.
    m_model->restart();
    m_steps = 0;
    m_stepsPerTick = std::max(1, m_scene->stepsPerTick());
    m_drawing->restarted();
    m_timer.setEnabled(m_running);
    refreshReadouts();
    refreshRunButton();
}

bool ModelWindow::running() const
{
    // m_running is what was asked for; a model at its end is not running whatever was asked.
    return m_running && !m_model->finished();
}

void ModelWindow::setRunning(bool on)
{
    // Starting a finished run begins it again. The timer is enabled after that, and stays off if
    // the model is finished even at its start.
    if (on && m_model->finished())
        restart();
    m_running = on;
    m_timer.setEnabled(on && !m_model->finished());
    refreshRunButton();
}

void ModelWindow::toggleRunning()
{
    setRunning(!running());
}

bool ModelWindow::step()
{
    // Refused while the run is going or over; otherwise the timer gives one tick by hand.
    if (running() || m_model->finished())
        return false;
    const bool stepped = m_timer.step();
    // tick() may have put the readouts off to a later tick, which does not come while paused, so
    // they are brought up here.
    refreshReadouts();
    return stepped;
}

void ModelWindow::tick()
{
    // Stops early at the end of the run: with 8 steps per tick and 3 left, three are taken and
    // m_steps grows by 3. A step that fails ends this tick but does not by itself stop the clock.
    for (int k = 0; k < m_stepsPerTick && !m_model->finished(); ++k) {
        if (!m_model->step())
            break;
        ++m_steps;
    }
    if (m_model->finished()) {
        // The run is over: the clock stops, and the next start begins it again.
        m_running = false;
        m_timer.setEnabled(false);
        refreshRunButton();
    }
    m_drawing->showSteps(m_steps);
    // The readouts and the clock, numbers for a reader, change five times a second
    // at any pace; the drawing has every tick.
    refreshActions();
    // The number of ticks between two refreshes of the readouts. With a clock interval of 40 ms
    // and one tick per delivery, 200 * 1 / 40 gives every fifth tick; with two ticks per delivery,
    // every tenth.
    const auto every = static_cast<int>(
        std::lround(kReadoutMilliseconds * m_timer.ticksPerDelivery() / m_timer.clockInterval()));
    // The last tick refreshes whatever the count, so the final values are shown. In between,
    // m_readoutsStale makes shownReadout() and summary() refresh before they answer.
    if (++m_ticksSinceReadouts >= std::max(1, every) || m_model->finished())
        refreshReadouts();
    else
        m_readoutsStale = true;
}

void ModelWindow::setPace(Pace pace)
{
    m_timer.setPace(pace);
    // The classroom is told because a window takes its first pace from there.
    if (m_classroom)
        m_classroom->setPace(pace);
}

void ModelWindow::slower()
{
    // One notch down: Fast becomes Normal, the others become Slow. At Slow the pace stays and the
    // notice is shown all the same.
    const Pace pace = m_timer.pace() == Pace::Fast ? Pace::Normal : Pace::Slow;
    setPace(pace);
    showNotice(Classroom::tr("Vitesse : %1").arg(paceName(pace)));
}

void ModelWindow::faster()
{
    const Pace pace = m_timer.pace() == Pace::Slow ? Pace::Normal : Pace::Fast;
    setPace(pace);
    showNotice(Classroom::tr("Vitesse : %1").arg(paceName(pace)));
}

void ModelWindow::showNotice(const QString& text)
{
    // The label and its timer are made at the first notice and used again for the later ones.
    if (m_notice == nullptr) {
        m_notice = new QLabel(m_drawing);
        m_notice->setObjectName(QStringLiteral("modelNotice"));
        // A click on the notice goes through to the drawing, where it starts or pauses the run.
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 170); "
                                               "color: white; padding: 2px 8px; "
                                               "border-radius: 4px; }"));
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    QFont font = m_notice->font();
    // Taken at each notice, since the drawing's font depends on its size.
    font.setPixelSize(m_drawing->style().font.pixelSize());
    m_notice->setFont(font);
    m_notice->setText(text);
    m_notice->adjustSize();
    // Centred, with half the notice's height left free below it: in a drawing 600 pixels high, a
    // notice of 20 has its top at 570 and its bottom at 590.
    m_notice->move((m_drawing->width() - m_notice->width()) / 2,
                   m_drawing->height() - m_notice->height() - m_notice->height() / 2);
    m_notice->show();
    m_notice->raise();
    // Starting a timer that is already going begins its time again, so a second notice stays as
    // long as the first would have.
    m_noticeTimer->start(kNoticeMilliseconds);
}

// The background.

namespace {
// One choice for the whole process: a window built later starts with it, while the windows already
// open keep theirs.
bool lightChosen = false;
} // namespace

bool ModelWindow::lightBackground()
{
    return lightChosen;
}

void ModelWindow::setLightBackground(bool light)
{
    lightChosen = light;
    m_drawing->setLight(light);
    // Setting the box calls this method again through its toggled signal; the test ends that
    // exchange, as the box then agrees.
    if (m_light->isChecked() != light)
        m_light->setChecked(light);
}

// Presets, exercise, reset.

bool ModelWindow::exercise() const
{
    return m_exercise->isChecked();
}

void ModelWindow::setExercise(bool on)
{
    if (m_exercise->isChecked() != on)
        m_exercise->setChecked(on);
    // Switching the exercise on or off hides the answers again, even if they had been revealed.
    m_revealed = false;
    refreshPresetText();
    refreshReadouts();
}

void ModelWindow::revealAnswers()
{
    // Holds until a preset is chosen, a value changes, the values are reset or the exercise is
    // switched.
    m_revealed = true;
    refreshPresetText();
    refreshReadouts();
}

bool ModelWindow::choosePreset(const QString& id)
{
    QString error;
    // Both outcomes leave the model with other values, so both end in a restart. After a failure
    // m_preset is empty, the list goes back to its first entry and the message stays on show.
    if (!m_model->applyPreset(id, &error)) {
        setStatus(error);
        // What applyPreset set before it failed goes back to the defaults.
        m_model->reset();
        m_preset.clear();
    } else {
        setStatus({});
        m_preset = id;
    }
    m_revealed = false;
    refreshControls();
    refreshPresetText();
    restart();
    return !m_preset.isEmpty();
}

void ModelWindow::resetValues()
{
    m_model->reset();
    m_preset.clear();
    m_revealed = false;
    setStatus({});
    refreshControls();
    refreshPresetText();
    restart();
}

bool ModelWindow::apply(const QString& name, const QString& text)
{
    QString error;
    // Compared as the model writes it: a value typed in another form but equal to the present one
    // neither restarts the run nor drops the preset. The controls are refreshed even then, to show
    // the model's own writing.
    const QString before = m_model->value(name);
    if (!m_model->set(name, text, &error)) {
        setStatus(error);
        // Replaces the refused entry with what the model holds.
        refreshControls();
        return false;
    }
    setStatus({});
    if (m_model->value(name) != before)
        userChanged();
    else
        refreshControls();
    return true;
}

void ModelWindow::userChanged()
{
    // The values are the user's own now, no longer the preset's.
    m_preset.clear();
    m_revealed = false;
    refreshControls();
    refreshPresetText();
    restart();
}

void ModelWindow::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

QString ModelWindow::status() const
{
    return m_status->text();
}

// What the window shows of the run.

QString ModelWindow::rulerText() const
{
    return m_drawing->rulerText();
}

QString ModelWindow::shownReadout(const QString& name)
{
    if (m_readoutsStale)
        refreshReadouts();
    // Read from the label, so an answer hidden by the exercise comes back as "?". An unknown name
    // gives an empty string.
    const auto found = m_readoutLabels.constFind(name);
    return found == m_readoutLabels.constEnd() ? QString() : found->second->text();
}

QString ModelWindow::summary()
{
    if (m_readoutsStale)
        refreshReadouts();
    QStringList lines;
    // Goes through shownReadout() rather than the values themselves, which keeps hidden answers
    // hidden here too.
    for (const physics::Readout& readout : m_model->readouts())
        lines.append(QStringLiteral("%1 : %2").arg(readout.label, shownReadout(readout.name)));
    lines.append(m_model->notices());
    return lines.join(QLatin1Char('\n'));
}

// Pictures and data.

QImage ModelWindow::picture()
{
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ModelWindow::copyPicture()
{
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // picture.
    platform::copyPicture(picture());
}

void ModelWindow::savePictureAs()
{
    // Taken before the dialog opens, so the file shows the moment of the command even if the run
    // goes on meanwhile.
    const QImage shot = picture();
    const QString name =
        QStringLiteral("%1-modele-%2.png")
            .arg(m_model->id(),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    saveThroughDialog(this, pictureOffer(shot, name));
}

QByteArray ModelWindow::csv() const
{
    return physics::runCsv(*m_model);
}

QString ModelWindow::defaultCsvName() const
{
    // The time is written without colons, which Windows refuses in file names.
    return QStringLiteral("%1-%2.csv")
        .arg(m_model->id(),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

void ModelWindow::exportCsvAs()
{

    // Both functions below hold this one set of bytes, whatever the run does while the dialog is
    // open.
    const QByteArray data = csv();
    FileOffer offer;
    offer.dialogName = QStringLiteral("modelExport");
    offer.title = tr("Exporter les données");
    offer.filter = tr("Données CSV (*.csv)");
    offer.suffix = QStringLiteral("csv");
    offer.name = defaultCsvName();
    offer.folder = QStandardPaths::DocumentsLocation;
    offer.failure = tr("Les données n'ont pas été enregistrées dans « %1 » :\n%2");
    offer.contents = [data] { return QByteArray(data); };
    offer.write = [data](const QString& path, QString* reason) {
        return writeFile(data, path, reason);
    };
    saveThroughDialog(this, offer);
}

void ModelWindow::showDemonstration()
{
    emit demonstrationAsked();
    if (m_classroom)
        m_classroom->showDemonstration();
}

bool ModelWindow::triggerAction(const QString& id)
{
    for (const Scene::Action& action : m_scene->actions()) {
        if (action.id != id)
            continue;
        // Tested here as well as on the button, because a key reaches this method without passing
        // by the button.
        if (!action.enabled)
            return false;
        // True from the scene means its change calls for a new run; otherwise the run goes on and
        // the drawing is made again whole.
        if (m_scene->trigger(id)) {
            restart();
            return true;
        }
        m_drawing->redraw();
        refreshReadouts();
        return true;
    }
    return false;
}

// Keys.

bool ModelWindow::focusTakes(const QKeyEvent* key) const
{
    QWidget* focus = QApplication::focusWidget();
    const int code = key->key();
    // Ctrl with a letter usually gives a control character, which is not printable, so it does not
    // count as typing.
    const bool character = !key->text().isEmpty() && key->text().front().isPrint();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // With text selected the field copies it; without, Ctrl+C is left to the window, which
        // copies the picture.
        if (key->matches(QKeySequence::Copy))
            return edit->hasSelectedText();
        return character || code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Home
            || code == Qt::Key_End;
    }
    // A slider moves by its arrows, a list chooses by them.
    if (qobject_cast<QSlider*>(focus) != nullptr || qobject_cast<QComboBox*>(focus) != nullptr)
        return code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Up
            || code == Qt::Key_Down || code == Qt::Key_Home || code == Qt::Key_End
            || (code == Qt::Key_Space && qobject_cast<QComboBox*>(focus) != nullptr);
    // A button and a check box are pressed by Space.
    if (qobject_cast<QAbstractButton*>(focus) != nullptr)
        return code == Qt::Key_Space;
    return false;
}

bool ModelWindow::handleKey(QKeyEvent* key)
{
    // The order matters. Keys up to Page Down act whatever has the focus; then focusTakes() leaves
    // the focused control its own; the rest command the window. True means the key was used and
    // goes no further.
    const int code = key->key();
    // Without the keypad's mark, its plus and minus work like the others. Shift is allowed for
    // those two because many keyboards need it to type a plus.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    const bool none = mods == Qt::NoModifier;
    QDialog* help = m_classroom ? qobject_cast<QDialog*>(m_classroom->helpWindow()) : nullptr;

    if (code == Qt::Key_F11 && none) {
        // Run from the event loop once this key has been dealt with, and not at all if the window
        // has gone by then.
        QTimer::singleShot(0, this, [this] {
            if (isFullScreen())
                showNormal();
            else
                showFullScreen();
        });
        return true;
    }
    // Comes before leaving full screen, so that one Escape closes the help lying inside a window
    // and the next one leaves full screen.
    if (code == Qt::Key_Escape && none && help != nullptr && help->isVisible()
        && !help->isWindow()) {
        help->reject();
        return true;
    }
    if (code == Qt::Key_Escape && none && isFullScreen()) {
        QTimer::singleShot(0, this, [this] { showNormal(); });
        return true;
    }
    if (code == Qt::Key_F1 && none) {
        if (m_classroom)
            QTimer::singleShot(0, m_classroom, [classroom = m_classroom] {
                if (classroom)
                    classroom->showHelp();
            });
        return true;
    }
    if (code == Qt::Key_E && mods == Qt::ControlModifier) {
        QTimer::singleShot(0, this, [this] { exportCsvAs(); });
        return true;
    }
    if (code == Qt::Key_S && mods == Qt::ControlModifier) {
        QTimer::singleShot(0, this, [this] { savePictureAs(); });
        return true;
    }
    if ((code == Qt::Key_F7 && none) || (code == Qt::Key_F8 && none)
        || (code == Qt::Key_PageDown && none)) {
        if (code == Qt::Key_F7)
            slower();
        else if (code == Qt::Key_F8)
            faster();
        else
            step();
        return true;
    }
    if (focusTakes(key))
        return false;
    if (code == Qt::Key_C && mods == Qt::ControlModifier) {
        copyPicture();
        return true;
    }
    // The scene's keys are looked at before the window's own below, so a scene may take M or Space
    // for itself. A key of 0 means none, and the key of a disabled action is used up without
    // effect.
    if (none) {
        for (const Scene::Action& action : m_scene->actions()) {
            if (action.key != 0 && action.key == code) {
                triggerAction(action.id);
                return true;
            }
        }
    }
    if (code == Qt::Key_M && none) {
        QTimer::singleShot(0, this, [this] { showDemonstration(); });
        return true;
    }
    if (code == Qt::Key_Space && none) {
        toggleRunning();
        return true;
    }
    if (code == Qt::Key_Right && none) {
        step();
        return true;
    }
    if (code == Qt::Key_Minus && plain) {
        slower();
        return true;
    }
    if (code == Qt::Key_Plus && plain) {
        faster();
        return true;
    }
    return false;
}

bool ModelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key is delivered first to the focused control and then to its parents:
        // it is judged once, on its first delivery.
        QWidget* focus = QApplication::focusWidget();
        // The filter sees the events of the whole application: keys meant for other windows, the
        // help's or a dialog's, are left alone. Without a focused control, the window itself
        // receives the key.
        if (widget != nullptr && widget->window() == this
            && (widget == focus || (focus == nullptr && widget == this))) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (handleKey(key)) {
                key->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString ModelWindow::helpTitle()
{
    return tr("Fenêtre du modèle");
}

} // namespace platform
