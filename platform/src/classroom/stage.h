#pragma once

#include "platform/classroom/commandline.h"
#include "platform/widgets/form.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

// The window an enlarged form is shown in. The form is embedded whole, its controls
// and drawings painted through the view's scale; the view keeps the largest scale
// that fits it, and centres the form on a black ground.
class Stage : public QGraphicsView {
public:
    explicit Stage(Form& form)
        : m_form(form)
    {
        setScene(&m_scene);
        m_scene.setBackgroundBrush(Qt::black);
        setBackgroundBrush(Qt::black);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignCenter);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, true);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        setWindowTitle(form.windowTitle());
        setWindowIcon(form.windowIcon());
        if (form.stayOnTop())
            setWindowFlag(Qt::WindowStaysOnTopHint);
    }

    ~Stage() override
    {
        release();
        setScene(nullptr);
    }

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void embed()
    {
        // The control that had the focus keeps it.
        QWidget* focus = m_form.focusWidget();
        // The stage is the program's window now: closing it ends the program, which
        // the form, shown inside it, would otherwise keep alive.
        m_quitOnClose = m_form.testAttribute(Qt::WA_QuitOnClose);
        m_form.setAttribute(Qt::WA_QuitOnClose, false);
        m_proxy = m_scene.addWidget(&m_form, Qt::Widget);
        m_proxy->setPos(0, 0);
        m_scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_form.size())));
        m_form.show();
        if (focus != nullptr)
            focus->setFocus();
        else
            m_form.setFocus();
        setFocus();
        fit();
    }

    void release()
    {
        if (m_proxy == nullptr)
            return;
        m_proxy->setWidget(nullptr);
        delete m_proxy;
        m_proxy = nullptr;
        m_form.setAttribute(Qt::WA_QuitOnClose, m_quitOnClose);
    }

    bool holdsForm() const { return m_proxy != nullptr; }

    // The largest scale at which the form fits, no larger than `limit`.
    void setLimit(qreal limit)
    {
        m_limit = limit;
        fit();
    }

    qreal scale() const { return m_scale; }

    // Where the form is drawn on the screen.
    QRect formArea() const
    {
        const QRect inView = viewportTransform().mapRect(sceneRect()).toAlignedRect();
        return {viewport()->mapToGlobal(inView.topLeft()), inView.size()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        fit();
    }

    bool event(QEvent* event) override
    {
        // The form takes the place of the window: it becomes active with it.
        if (event->type() == QEvent::WindowActivate && holdsForm())
            m_form.ensureActivated();
        return QGraphicsView::event(event);
    }

    // A pointer on a device pixel stands on the logical pixel that holds that device
    // pixel, exactly as on the window shown as it is: the position is moved onto
    // that pixel's corner before the scene sees it.
    void mousePressEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mousePressEvent(moved); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseReleaseEvent(moved); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseDoubleClickEvent(moved); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseMoveEvent(moved); });
    }

private:
    void fit()
    {
        if (m_form.width() <= 0 || m_form.height() <= 0)
            return;
        const QSize room = viewport()->size();
        qreal scale = std::min(static_cast<qreal>(room.width()) / m_form.width(),
                               static_cast<qreal>(room.height()) / m_form.height());
        scale = std::clamp(scale, 0.25, m_limit);
        if (scale != m_scale) {
            m_scale = scale;
            setTransform(QTransform::fromScale(scale, scale));
            m_form.setDrawingScale(scale);
        }
    }

    template <class Handler>
    void snapped(QMouseEvent* event, Handler handler)
    {
        // Positions are in the view's own pixels, of which a high-density screen has
        // several device pixels each way.
        const QTransform toScene = viewportTransform().inverted();
        const qreal half = 0.5 / devicePixelRatioF();
        const QPointF devicePixelCentre = event->position() + QPointF(half, half);
        const QPointF inScene = toScene.map(devicePixelCentre);
        const QPointF logical(std::floor(inScene.x()), std::floor(inScene.y()));
        const QPointF at = viewportTransform().map(logical);
        QMouseEvent moved(event->type(), at, event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers(),
                          event->pointingDevice());
        moved.setTimestamp(event->timestamp());
        handler(&moved);
        event->setAccepted(moved.isAccepted());
    }

    Form& m_form;
    QGraphicsScene m_scene;
    QGraphicsProxyWidget* m_proxy = nullptr;
    qreal m_limit = kMaxZoom;
    qreal m_scale = 0;
    bool m_quitOnClose = true;
};

} // namespace platform
