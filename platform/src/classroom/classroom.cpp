#include "platform/classroom/classroom.h"

#include "classroom/stage.h"
#include "system/browser.h"

#include "platform/classroom/demonstration.h"
#include "platform/system/language.h"
#include "platform/widgets/form.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kNoticeMilliseconds = 1500;
// A window manager's usual frame: a title bar and thin borders.
constexpr QMargins kFrameGuess(4, 30, 4, 4);

} // namespace

Classroom::Classroom(Form& form, ProgramKind kind, Demonstration* demonstration)
    : m_form(form)
    , m_kind(kind)
    , m_demonstration(demonstration)
{
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    m_later->setInterval(0);
    connect(m_later, &QTimer::timeout, this, [this] {
        const std::function<void()> action = std::exchange(m_pending, nullptr);
        if (action)
            action();
    });
    // Keys go to whichever widget has the focus, in the form or in the stage: they
    // are looked at on their way through the application.
    QApplication::instance()->installEventFilter(this);
}

void Classroom::runLater(std::function<void()> action)
{
    // What a key asks for that changes windows or opens a dialog waits until the
    // key's own delivery is over: the window that received it may go.
    m_pending = std::move(action);
    m_later->start();
}

Classroom::~Classroom()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    // The help belongs to a window of the program, which may outlive the classroom.
    delete m_help.data();
    // The form goes back to being a window of its own before the stage goes.
    if (m_stage)
        m_stage->release();
}

bool Classroom::screenHasRoom() const
{
    // A screen with no area (an X server whose outputs are all off) would leave a
    // full-screen window of no size, and no way back to it.
    const QScreen* screen = m_form.screen();
    return screen != nullptr && !screen->geometry().isEmpty();
}

void Classroom::show(const ClassroomOptions& options)
{
    m_options = options;
    if (options.model && hasModel()) {
        // The model's window in place of the demonstration's, which comes up as
        // the options ask once the user goes back to it.
        m_options.model = false;
        showModel();
        return;
    }
    m_shown = true;
    m_zoom = std::clamp(options.zoom, kMinZoom, kMaxZoom);
    if (options.pace != Pace::Normal)
        setPace(options.pace);
    if (browser::active()) {
        // The page is the screen: the window fills it at the largest scale that
        // fits, or at most at the zoom asked for, and the page's own full screen
        // only makes the screen larger.
        enlarge(true);
        if (options.zoomAsked)
            m_stage->setLimit(m_zoom);
        return;
    }
    const bool fullScreen = options.fullScreen && screenHasRoom();
    if (fullScreen || m_zoom != 1.0)
        enlarge(fullScreen);
    else
        m_form.show();
}

bool Classroom::isFullScreen() const
{
    if (browser::active())
        return browser::isFullScreen();
    return m_stage && m_stage->isVisible() && m_stage->isFullScreen();
}

QWidget* Classroom::stage() const
{
    return m_stage && m_stage->holdsForm() ? m_stage.get() : nullptr;
}

qreal Classroom::scale() const
{
    return stage() ? m_stage->scale() : 1.0;
}

QRect Classroom::formArea() const
{
    if (stage())
        return m_stage->formArea();
    return {m_form.mapToGlobal(QPoint(0, 0)), m_form.size()};
}

void Classroom::setFullScreen(bool on)
{
    if (on == isFullScreen() || (on && !screenHasRoom()))
        return;
    if (browser::active()) {
        browser::setFullScreen(on);
        return;
    }
    if (on)
        enlarge(true);
    else if (m_zoom != 1.0)
        enlarge(false);
    else
        restore();
}

void Classroom::enlarge(bool fullScreen)
{
    // The help, drawn inside the window left, would go with it.
    const bool helpShown = m_help && m_help->isVisible();
    // The window is only shown at another size: its drawings stay, drawn again at
    // the new scale.
    const Form::TracesKept kept(m_form);
    if (!stage()) {
        if (!m_stage)
            m_stage = std::make_unique<Stage>(m_form);
        m_formGeometry = m_form.geometry();
        // The form leaves the desktop for the stage, hidden and shown again.
        if (m_form.isVisible())
            m_form.hide();
        m_stage->embed();
    }
    m_stage->setMinimumSize(0, 0);
    m_stage->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fullScreen) {
        m_stage->setLimit(1000.0);
        if (QScreen* screen = m_form.screen())
            m_stage->setGeometry(screen->geometry());
        m_stage->showFullScreen();
    } else {
        // As large as asked, or else at the largest scale that fits the screen's
        // free area with the window's frame around it.
        const QSize size = m_form.size();
        const QMargins frame = frameMargins();
        qreal zoom = m_zoom;
        QScreen* screen = m_form.screen();
        const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
        QSize free(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!room.isEmpty() && !size.isEmpty()) {
            free = room.size().shrunkBy(frame);
            zoom = std::min({zoom, static_cast<qreal>(free.width()) / size.width(),
                             static_cast<qreal>(free.height()) / size.height()});
            zoom = std::max(zoom, kMinZoom);
        }
        m_stage->setLimit(zoom);
        const QSize enlarged = QSize(static_cast<int>(std::ceil(size.width() * zoom)),
                                     static_cast<int>(std::ceil(size.height() * zoom)))
                                   .boundedTo(free.expandedTo(size));
        m_stage->showNormal();
        if (m_form.borderStyle() == Form::bsDialog)
            m_stage->setFixedSize(enlarged);
        QRect client(m_formGeometry.topLeft(), enlarged);
        if (!room.isEmpty()) {
            // Where the form stood as far as possible, the frame and its title bar
            // kept on the screen. The position given is the client area's: a window
            // not yet on the screen has no frame that Qt could allow for.
            QRect outer = client.marginsAdded(frame);
            outer.moveRight(std::min(outer.right(), room.right()));
            outer.moveBottom(std::min(outer.bottom(), room.bottom()));
            outer.moveLeft(std::max(outer.left(), room.left()));
            outer.moveTop(std::max(outer.top(), room.top()));
            client = outer.marginsRemoved(frame);
        }
        m_stage->setGeometry(client);
    }
    m_stage->raise();
    m_stage->activateWindow();
    keepHelpOver(helpShown);
}

void Classroom::keepHelpOver(bool shown)
{
    if (shown && m_help)
        placeHelp();
}

QMargins Classroom::frameMargins() const
{
    // The frame the window manager puts around the program's windows, once one of
    // them has been on the screen; until then, a title bar and thin borders.
    for (const QWidget* window :
         {static_cast<const QWidget*>(m_stage.get()), static_cast<const QWidget*>(&m_form)}) {
        if (window == nullptr || !window->isVisible() || window->isFullScreen())
            continue;
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    // A page has no frame.
    return browser::active() ? QMargins() : kFrameGuess;
}

void Classroom::restore()
{
    if (!stage())
        return;
    const bool helpShown = m_help && m_help->isVisible();
    const Form::TracesKept kept(m_form);
    m_stage->release();
    m_form.hide();
    m_form.setDrawingScale(1.0);
    // Back where it was on the desktop.
    m_form.setGeometry(m_formGeometry);
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
    m_stage->hide();
    keepHelpOver(helpShown);
}

void Classroom::setPace(Pace pace)
{
    m_pace = pace;
    for (Timer* timer : m_form.findChildren<Timer*>())
        timer->setPace(pace);
    if (m_demonstration)
        m_demonstration->timer().setPace(pace);
}

void Classroom::slower()
{
    const Pace pace = m_pace == Pace::Fast ? Pace::Normal : Pace::Slow;
    setPace(pace);
    showNotice(tr("Vitesse : %1").arg(paceName(pace)));
}

void Classroom::faster()
{
    const Pace pace = m_pace == Pace::Slow ? Pace::Normal : Pace::Fast;
    setPace(pace);
    showNotice(tr("Vitesse : %1").arg(paceName(pace)));
}

bool Classroom::step()
{
    if (m_demonstration == nullptr || !m_demonstration->paused())
        return false;
    return m_demonstration->timer().step();
}

void Classroom::showNotice(const QString& text)
{
    if (m_notice == nullptr) {
        // Over the window's controls and drawings, and transparent to the mouse; it
        // is no windowed control, so hiding it uncovers the drawings unharmed.
        m_notice = new QLabel(&m_form);
        m_notice->setObjectName(QStringLiteral("classroomNotice"));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setFocusPolicy(Qt::NoFocus);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 170); "
                                               "color: white; padding: 2px 8px; "
                                               "border-radius: 4px; }"));
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    m_notice->setText(text);
    m_notice->adjustSize();
    m_notice->move((m_form.width() - m_notice->width()) / 2,
                   m_form.height() - m_notice->height() - 6);
    m_notice->show();
    m_notice->raise();
    m_noticeTimer->start(kNoticeMilliseconds);
}

QWidget* Classroom::topWindow() const
{
    if (modelShown())
        return m_model.get();
    return desktopWindow(&m_form);
}

// The model window beside the demonstration.

void Classroom::setModel(ModelFactory create)
{
    m_modelFactory = std::move(create);
}

bool Classroom::modelShown() const
{
    return m_model && m_model->isVisible();
}

void Classroom::showModel()
{
    if (!m_modelFactory || modelShown())
        return;
    const bool first = !m_model;
    if (first)
        m_model = m_modelFactory(*this);
    // The help goes with the window it was shown over.
    if (m_help && m_help->isVisible())
        m_help->reject();
    QWidget* demonstration = desktopWindow(&m_form);
    const bool demonstrationShown = demonstration->isVisible();
    m_demonstrationFullScreen = demonstrationShown && isFullScreen();
    const bool fullScreen = browser::active() || m_demonstrationFullScreen
        || (!demonstrationShown && !m_shown && m_options.fullScreen);
    if (first) {
        // As large as the zoom asks, within the screen's free area.
        QSize size = m_model->size() * std::clamp(m_options.zoom, kMinZoom, kMaxZoom);
        if (const QScreen* screen = m_form.screen();
            screen != nullptr && !screen->availableGeometry().isEmpty())
            size = size.boundedTo(screen->availableGeometry().size().shrunkBy(frameMargins()));
        m_model->resize(size);
        if (demonstrationShown)
            m_model->move(placeOver(size, demonstration));
    }
    if (demonstrationShown)
        demonstration->hide();
    // The demonstration waits behind the model, its clock held, and goes on where it
    // was once it is shown again.
    if (m_demonstration && !m_demonstrationHeld) {
        m_demonstrationHeld = true;
        m_demonstrationClock = m_demonstration->timer().enabled();
        m_demonstration->timer().setEnabled(false);
    }
    if (fullScreen)
        m_model->showFullScreen();
    else
        m_model->showNormal();
    m_model->raise();
    m_model->activateWindow();
}

void Classroom::showDemonstration()
{
    if (!modelShown()) {
        if (!m_shown)
            show(m_options);
        return;
    }
    if (m_help && m_help->isVisible())
        m_help->reject();
    m_model->hide();
    if (m_demonstration && m_demonstrationHeld) {
        m_demonstrationHeld = false;
        m_demonstration->timer().setEnabled(m_demonstrationClock);
    }
    if (!m_shown) {
        // Started with the model: the demonstration comes as the options asked.
        show(m_options);
    } else if (stage()) {
        if (m_demonstrationFullScreen)
            m_stage->showFullScreen();
        else
            m_stage->show();
    } else {
        m_form.show();
    }
    QWidget* window = desktopWindow(&m_form);
    window->raise();
    window->activateWindow();
}

QPoint placeOver(QSize size, const QWidget* owner)
{
    // Centred on the window, and whole on its screen with the frame the window
    // manager puts around it, taken to be the owner's own.
    const QRect outer = owner->frameGeometry();
    const QRect inner = owner->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect box(QPoint(), size.grownBy(frame));
    box.moveCenter(outer.center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        box.moveRight(std::min(box.right(), room.right()));
        box.moveBottom(std::min(box.bottom(), room.bottom()));
        box.moveLeft(std::max(box.left(), room.left()));
        box.moveTop(std::max(box.top(), room.top()));
    }
    return box.topLeft();
}

bool Classroom::belongsHere(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    QWidget* top = widget->window();
    return top == &m_form || (m_stage && top == m_stage.get());
}

bool Classroom::focusTakes(const QKeyEvent* key) const
{
    // Only an edit box takes keys that the classroom also uses: characters, the
    // arrows, and Ctrl+C while it holds a selection. The picture button takes Space,
    // Enter and its letter, none of which the classroom uses.
    auto* edit = qobject_cast<QLineEdit*>(m_form.focusWidget());
    if (edit == nullptr || !edit->isVisible())
        return false;
    if (key->matches(QKeySequence::Copy))
        return edit->hasSelectedText();
    const int code = key->key();
    if (code == Qt::Key_Right || code == Qt::Key_Left)
        return true;
    return !key->text().isEmpty() && key->text().front().isPrint();
}

bool Classroom::handleKey(QKeyEvent* key)
{
    const int code = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;

    if (code == Qt::Key_F11 && mods == Qt::NoModifier) {
        const bool on = !isFullScreen();
        runLater([this, on] { setFullScreen(on); });
        return true;
    }
    // Escape closes the help drawn inside the full-screen window before it leaves
    // full screen.
    if (code == Qt::Key_Escape && mods == Qt::NoModifier && m_help && m_help->isVisible()
        && !m_help->isWindow()) {
        m_help->reject();
        return true;
    }
    if (code == Qt::Key_Escape && mods == Qt::NoModifier && isFullScreen()) {
        runLater([this] { setFullScreen(false); });
        return true;
    }
    if (code == Qt::Key_F1 && mods == Qt::NoModifier) {
        runLater([this] { showHelp(); });
        return true;
    }
    if (m_kind != ProgramKind::Animation)
        return false;
    if (focusTakes(key))
        return false;
    if (code == Qt::Key_M && mods == Qt::NoModifier && hasModel()) {
        runLater([this] { showModel(); });
        return true;
    }
    if ((code == Qt::Key_Minus && plain) || (code == Qt::Key_F7 && mods == Qt::NoModifier)) {
        slower();
        return true;
    }
    if ((code == Qt::Key_Plus && plain) || (code == Qt::Key_F8 && mods == Qt::NoModifier)) {
        faster();
        return true;
    }
    if ((code == Qt::Key_PageDown || code == Qt::Key_Right) && mods == Qt::NoModifier) {
        step();
        return true;
    }
    if (code == Qt::Key_C && mods == Qt::ControlModifier) {
        copyPicture();
        return true;
    }
    if (code == Qt::Key_S && mods == Qt::ControlModifier) {
        runLater([this] { savePictureAs(); });
        return true;
    }
    return false;
}

bool Classroom::eventFilter(QObject* watched, QEvent* event)
{
    if (helpTakes(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && belongsHere(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key reaches the stage's view first and the embedded focus after it, or the
        // focused control first and its parents after it: one the classroom takes is
        // taken on its first delivery, and the others are judged alike each time.
        if (handleKey(key)) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
