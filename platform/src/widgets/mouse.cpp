#include "platform/widgets/mouse.h"

#include "platform/core/windowing.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {
namespace {

MouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::mbRight;
    case Qt::MiddleButton:
        return MouseButton::mbMiddle;
    default:
        return MouseButton::mbLeft;
    }
}

} // namespace

void raiseMouse(const MouseEvent& handler, QWidget* sender, QMouseEvent* event)
{
    if (handler) {
        const QPoint pos = event->position().toPoint();
        handler(sender, toMouseButton(event->button()), event->modifiers(), pos.x(), pos.y());
    }
}

namespace {

// A program whose window never became active learns of it at its first click,
// before that click is handled.
MouseWindow* ownerOf(QWidget* self)
{
    return qobject_cast<MouseWindow*>(self->window());
}

void activateOwner(QWidget* self)
{
    if (MouseWindow* owner = ownerOf(self))
        owner->ensureActivated();
}

int hidesOfOwner(QWidget* self)
{
    const MouseWindow* owner = ownerOf(self);
    return owner ? owner->hideCount() : 0;
}

} // namespace

template <class Handlers>
void MouseDispatch::keepMouseAcrossHide(QWidget* self, QMouseEvent* event, Handlers raise)
{
    // Qt forgets which widget took a press when its window is hidden, and drops the
    // release that follows. Taking the mouse explicitly keeps the release coming here.
    // Where only popups may take the mouse, windows are not hidden (Form::hideForm)
    // and the release comes anyway.
    const int hides = hidesOfOwner(self);
    raise();
    if (hidesOfOwner(self) != hides && self->isVisible()
        && QGuiApplication::mouseButtons().testFlag(event->button()) && windowing().grabsMouse)
        self->grabMouse();
}

void MouseDispatch::press(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers)
{
    event->accept();
    activateOwner(self);
    if (event->button() == Qt::LeftButton)
        m_clicked = true;
    keepMouseAcrossHide(self, event, [&] { raiseMouse(handlers.onMouseDown, self, event); });
}

void MouseDispatch::doubleClick(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers)
{
    event->accept();
    activateOwner(self);
    keepMouseAcrossHide(self, event, [&] {
        if (event->button() == Qt::LeftButton && handlers.onDblClick)
            handlers.onDblClick(self);
        raiseMouse(handlers.onMouseDown, self, event);
    });
}

void MouseDispatch::release(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers)
{
    event->accept();
    if (QWidget::mouseGrabber() == self && event->buttons() == Qt::NoButton)
        self->releaseMouse();
    if (event->button() == Qt::LeftButton && m_clicked) {
        m_clicked = false;
        if (self->rect().contains(event->position().toPoint()) && handlers.onClick)
            handlers.onClick(self);
    }
    raiseMouse(handlers.onMouseUp, self, event);
}

} // namespace platform
