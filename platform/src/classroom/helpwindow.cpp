#include "platform/classroom/classroom.h"

#include "system/browser.h"

#include "platform/classroom/demonstration.h"
#include "platform/classroom/help.h"
#include "platform/widgets/form.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGlobal>
#if QT_CONFIG(scroller)
#include <QScroller>
#endif
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// The help window: a window of its own over the program's window on a desktop, or,
// in full screen and in a web page, a box drawn inside the program's window at the
// classroom's scale, which a press outside it, its own button, F1 and Escape close.

namespace {

// A line of the help drawn inside the window holds about this many characters
// before it wraps.
constexpr int kLineCharacters = 60;
// The gap left between the help and the window's edges, at scale 1.
constexpr int kEdge = 8;
// A touch-sized close button: this many text lines high.
constexpr qreal kButtonLines = 2.2;

} // namespace

void Classroom::showHelp()
{
    // The key or button that opened it closes it: on a phone it is the only one.
    if (m_help && m_help->isVisible()) {
        m_help->reject();
        return;
    }
    if (m_helpRefit == nullptr) {
        m_helpRefit = new QTimer(this);
        m_helpRefit->setSingleShot(true);
        m_helpRefit->setInterval(0);
        connect(m_helpRefit, &QTimer::timeout, this, [this] {
            if (helpShownInside())
                placeHelp();
        });
    }
    if (!m_help) {
        // A dialog of the window the program shows, which Escape closes and which
        // does not keep the program alive once its window is closed.
        m_help = new QDialog(topWindow());
        m_help->setObjectName(QStringLiteral("classroomHelp"));
        m_help->setAttribute(Qt::WA_QuitOnClose, false);
        m_help->setWindowTitle(tr("Aide : touches et options"));
        auto* layout = new QVBoxLayout(m_help);
        // A button of its own: a tap on a window manager's close box may never reach
        // the program (in a page there is none that would), a finger reaches this.
        auto* close = new QPushButton(tr("Fermer"), m_help);
        close->setObjectName(QStringLiteral("classroomHelpClose"));
        connect(close, &QPushButton::clicked, m_help, &QDialog::reject);
        layout->addWidget(close, 0, Qt::AlignRight);
        // Closed, it hands the keys back to the program's window, whichever it is.
        connect(m_help, &QDialog::finished, this, [this] {
            QWidget* window = topWindow();
            window->raise();
            window->activateWindow();
            if (window != &m_form)
                window->setFocus();
        });
    }
    placeHelp();
}

void Classroom::placeHelp()
{
    QWidget* owner = topWindow();
    // Over a full-screen window the help is drawn inside it: some window managers
    // (weston's, for X11 windows) keep a full-screen window above every other one,
    // its own dialogs included. A page has no window manager at all: a window of
    // its own there could be neither moved nor closed by touch, and would cover the
    // program. Elsewhere it is a window transient for the one shown, which the
    // window manager keeps above it; one of no window, or of the form while the
    // stage shows it, could open behind.
    const bool inside = browser::active() || isFullScreen() || owner->isFullScreen();
    if (m_help->parentWidget() != owner || m_help->isWindow() == inside)
        m_help->setParent(owner, inside ? Qt::WindowFlags(Qt::Widget) : Qt::Dialog);
    fillHelp();
    // The help's own sizes at scale 1: the application's font, the style's margins.
    const QFontMetricsF metrics(QApplication::font(m_help));
    const int margin = m_help->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int preferred =
        static_cast<int>(std::ceil(metrics.averageCharWidth() * kLineCharacters)) + 2 * margin;
    if (inside) {
        // As large as the form is drawn, so that it reads from the back of the room
        // as the form does, but never so large that a line no longer fits the window.
        // Over the model window, whose controls keep the desktop's sizes, the help
        // grows with the screen as the stage would.
        const qreal stageScale =
            owner == &m_form || owner == stage() ? this->scale() : owner->height() / 540.0;
        const qreal scale = helpScale(stageScale, owner->width() - 2 * kEdge, preferred);
        const int edge = static_cast<int>(std::lround(kEdge * scale));
        QRect box(QPoint(),
                  sizeHelp(scale, preferred, owner->size().shrunkBy({edge, edge, edge, edge})));
        box.moveCenter(owner->rect().center());
        m_help->setAutoFillBackground(true);
        m_help->setMaximumSize(owner->size());
        m_help->setGeometry(box);
        m_help->show();
        m_help->raise();
        m_help->setFocus();
        return;
    }
    // A window of its own at the desktop's own sizes, whole on the screen.
    const QScreen* screen = owner->screen();
    QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (screen != nullptr && !screen->availableGeometry().isEmpty())
        room = screen->availableGeometry()
                   .size()
                   .shrunkBy(frameMargins())
                   .shrunkBy({kEdge, kEdge, kEdge, kEdge});
    m_help->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_help->resize(sizeHelp(1.0, preferred, room));
    m_help->setWindowFlag(Qt::WindowStaysOnTopHint,
                          owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m_help->move(placeOver(m_help->size(), owner));
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void Classroom::fillHelp()
{
    if (m_helpText)
        return;
    auto* layout = static_cast<QVBoxLayout*>(m_help->layout());
    const QString program =
        m_demonstration ? m_demonstration->name() : QCoreApplication::applicationName();
    const ProgramUsage usage = m_demonstration ? m_demonstration->usage() : ProgramUsage{};
    // Readable text that wraps, at any width down to a phone's, scrolling inside
    // itself when the window is too short for it.
    auto* scroll = new QScrollArea(m_help);
    scroll->setObjectName(QStringLiteral("classroomHelpText"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* text = new QLabel;
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const HelpPlace place = browser::active() ? HelpPlace::Page : HelpPlace::Desktop;
    text->setText(helpRichText(m_help->windowTitle(),
                               helpSections(program, m_kind, usage, place, hasModel())));
    scroll->setWidget(text);
#if QT_CONFIG(scroller)
    // A finger drags the text as on any touch screen.
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
#endif
    layout->insertWidget(0, scroll, 1);
    m_helpText = scroll;
}

QSize Classroom::sizeHelp(qreal scale, int preferred, QSize room)
{
    const QFont base = QApplication::font(m_help);
    QFont font = base;
    if (scale != 1.0) {
        const qreal size = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scale))));
    }
    m_help->setFont(scale != 1.0 ? font : QFont());
    const auto scaled = [scale](qreal length) {
        return static_cast<int>(std::lround(length * scale));
    };
    QStyle* style = m_help->style();
    const int margin = scaled(style->pixelMetric(QStyle::PM_LayoutLeftMargin));
    auto* layout = m_help->layout();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(scaled(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing)));
    // A touch-sized button.
    auto* close = m_help->findChild<QPushButton*>(QStringLiteral("classroomHelpClose"));
    const QFontMetrics fontMetrics(m_help->font());
    close->setMinimumSize(fontMetrics.horizontalAdvance(close->text()) + 2 * fontMetrics.height(),
                          static_cast<int>(std::lround(fontMetrics.height() * kButtonLines)));

    // Whole in the room, and no taller than its text needs.
    const int width = std::clamp(scaled(preferred), 1, std::max(1, room.width()));
    auto* scroll = static_cast<QScrollArea*>(m_helpText.data());
    const int textHeight = scroll->widget()->heightForWidth(std::max(1, width - 2 * margin));
    const int needed = 2 * margin + textHeight + layout->spacing()
        + close->minimumSizeHint().expandedTo(close->minimumSize()).height();
    m_help->setMinimumSize(0, 0);
    // Back to the top at each showing.
    scroll->verticalScrollBar()->setValue(0);
    return {width, std::clamp(needed, 1, std::max(1, room.height()))};
}

bool Classroom::helpShownInside() const
{
    return m_help && m_help->isVisible() && !m_help->isWindow();
}

bool Classroom::helpTakes(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The window changed size (a page resized, a phone turned): the help follows
    // once the stage has taken its new scale.
    if (type == QEvent::Resize && watched == stage() && helpShownInside()) {
        m_helpRefit->start();
        return false;
    }
    // F1 in the help's own window closes it, as F1 on the program's window does.
    if (type == QEvent::KeyPress && m_help && m_help->isVisible() && m_help->isWindow()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget != nullptr && widget->window() == m_help && key->key() == Qt::Key_F1
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            runLater([this] { showHelp(); });
            key->accept();
            return true;
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    if (!belongsHere(watched))
        return false;
    if (type == QEvent::MouseButtonRelease) {
        if (!std::exchange(m_helpReleasePending, false))
            return false;
        event->accept();
        return true;
    }
    if (!helpShownInside()) {
        // The second press of a double click whose first closed the help is the
        // help's too; any other press is the program's.
        if (type == QEvent::MouseButtonDblClick && std::exchange(m_helpClosedByPress, false)) {
            m_helpReleasePending = true;
            event->accept();
            return true;
        }
        m_helpClosedByPress = false;
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_help || m_help->isAncestorOf(widget))
        return false;
    // A press outside the help drawn over the window closes it and goes no further:
    // a user who taps beside the help to put it away has not started the run.
    m_help->reject();
    m_helpReleasePending = true;
    m_helpClosedByPress = true;
    event->accept();
    return true;
}

} // namespace platform
