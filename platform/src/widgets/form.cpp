#include "platform/widgets/form.h"

#include "platform/core/windowing.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/tracelayer.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/shape.h"

#include <QApplication>
#include <QChildEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <utility>

namespace platform {

// The window's trace, shown over the labels and shapes. It takes no mouse events,
// so they reach whatever lies below it.
class TraceOverlay : public QWidget {
public:
    explicit TraceOverlay(QWidget* parent)
        : QWidget(parent)
        , layer(this)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    TraceLayer layer;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        layer.paint(painter, event->rect());
    }
};

Form::Form(QWidget* parent)
    : Control(parent)
{
    m_overlay = new TraceOverlay(this);
    m_overlay->setObjectName(QStringLiteral("trace"));
    m_overlay->setGeometry(rect());
    applyWindowFlags();
}

Form::~Form() = default;

void Form::setOuterPos(const QPoint& pos)
{
    if (isVisible() && !windowing().placesWindows)
        return;
    m_outerPos = pos;
    move(pos);
}

void Form::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    applyWindowFlags();
}

void Form::setStayOnTop(bool onTop)
{
    m_stayOnTop = onTop;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsDialog) {
        // A fixed frame with a title and a close box, and nothing to resize,
        // minimise or maximise the window with.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    }
    if (m_stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (windowFlags() != flags)
        setWindowFlags(flags);
}

void Form::setKeyPreview(bool on)
{
    if (on == keyPreview())
        return;
    if (on) {
        m_keyPreview = new KeyPreview(this, &keys);
    } else {
        delete m_keyPreview;
        m_keyPreview = nullptr;
    }
}

void Form::setShownWhenCreated(bool shown)
{
    m_shownWhenCreated = shown;
}

namespace {
bool showingHeld = false;
} // namespace

void Form::holdShowingAtCreation(bool hold)
{
    showingHeld = hold;
}

void Form::finishCreation()
{
    if (m_shownWhenCreated && !showingHeld)
        show();
}

Canvas* Form::canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<Canvas>(m_overlay, &m_overlay->layer);
    return m_canvas.get();
}

TraceLayer& Form::trace()
{
    return m_overlay->layer;
}

void Form::hideForm()
{
    if (!isVisible() || windowing().placesWindows) {
        hide();
        return;
    }
    // What hiding would do to the window's contents, without the hiding.
    clearTraces();
    m_repaintInPlace = true;
}

void Form::showForm()
{
    if (std::exchange(m_repaintInPlace, false) && isVisible()) {
        // The window never left: it is painted again whole, background and
        // controls, and stays where it is, active or not as it was.
        update();
        return;
    }
    show();
    raise();
    activateWindow();
}

void Form::ensureActivated()
{
    if (m_activated)
        return;
    m_activated = true;
    if (onActivate)
        onActivate(this);
}

void Form::setDrawingScale(qreal scale)
{
    if (scale <= 0 || scale == m_drawingScale)
        return;
    m_drawingScale = scale;
    m_overlay->layer.setScale(scale);
    m_overlay->layer.refresh();
    m_overlay->update();
    for (PaintBox* box : findChildren<PaintBox*>())
        box->setDrawingScale(scale);
    for (Shape* shape : findChildren<Shape*>())
        shape->setDrawingScale(scale);
}

Form::TracesKept::TracesKept(Form& form)
    : m_form(form)
{
    ++m_form.m_tracesKept;
}

Form::TracesKept::~TracesKept()
{
    --m_form.m_tracesKept;
}

void Form::clearTraces()
{
    m_overlay->layer.clear();
    m_overlay->update();
    for (PaintBox* box : findChildren<PaintBox*>())
        box->clearTrace();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        ensureActivated();
    return Control::event(event);
}

void Form::childEvent(QChildEvent* event)
{
    // Watch every child for being hidden; whether it is a windowed control is only
    // known once it is fully made, so that is asked when it hides.
    if (event->added() && event->child() != m_overlay)
        event->child()->installEventFilter(this);
    // A control made while the window is shown enlarged draws at its scale too; it
    // is fully made once it is polished, before it is first shown.
    if (event->polished() && m_drawingScale != 1.0) {
        if (auto* box = qobject_cast<PaintBox*>(event->child()))
            box->setDrawingScale(m_drawingScale);
        else if (auto* shape = qobject_cast<Shape*>(event->child()))
            shape->setDrawingScale(m_drawingScale);
    }
    Control::childEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // A windowed control that is hidden uncovers the window below it, which is
    // repainted there: the drawings under it are gone.
    if (event->type() == QEvent::Hide && !event->spontaneous() && isVisible() && m_tracesKept == 0
        && watched->property("windowed").toBool()) {
        if (auto* control = qobject_cast<QWidget*>(watched)) {
            m_overlay->layer.clear(control->geometry());
            m_overlay->update(control->geometry());
        }
    }
    return Control::eventFilter(watched, event);
}

void Form::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (m_borderStyle == bsDialog)
            setFixedSize(size());
        arrangeLayers();
    }
    Control::showEvent(event);
}

void Form::hideEvent(QHideEvent* event)
{
    // Hiding the window and showing it again repaints it whole: the background
    // and the controls come back, the drawings do not. A minimised window keeps
    // them, since nothing asked for them to go, and so does the window moved into
    // its enlarged stage or back (TracesKept).
    if (!event->spontaneous()) {
        ++m_hideCount;
        if (m_tracesKept == 0)
            clearTraces();
    }
    Control::hideEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    keyReachedWindow(event);
}

void Form::keyReleaseEvent(QKeyEvent* event)
{
    keyReachedWindow(event);
}

void Form::keyReachedWindow(QKeyEvent* event)
{
    // Only a key meant for the window itself is its own. One that a focused
    // control left and Qt passed up here is not: the preview, if any, has already
    // shown it to the handlers.
    const QWidget* focus = QApplication::focusWidget();
    const bool forWindow = focus == nullptr || focus == this || focus->window() != this;
    if (forWindow && raiseKeys(keys, this, event)) {
        event->accept();
        return;
    }
    event->ignore();
}

void Form::resizeEvent(QResizeEvent* event)
{
    m_overlay->setGeometry(rect());
    Control::resizeEvent(event);
}

void Form::colorChanged()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color());
    setPalette(colours);
    setAutoFillBackground(color().isValid());
}

QWidget* desktopWindow(QWidget* widget)
{
    QWidget* top = widget->window();
    if (const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        if (const QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            return scene->views().constFirst()->window();
    }
    return top;
}

void Form::arrangeLayers()
{
    // Drawings cover the graphic controls but not the windowed ones, which are
    // raised above the trace in their own stacking order.
    m_overlay->raise();
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != m_overlay && widget->property("windowed").toBool())
            widget->raise();
    }
}

} // namespace platform
