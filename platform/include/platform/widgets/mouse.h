#pragma once

#include "platform/core/events.h"

#include <QObject>

class QMouseEvent;
class QWidget;

namespace platform {

// The mouse handlers a control can be bound to. An unbound one is empty.
struct MouseHandlers {
    NotifyEvent onClick;
    NotifyEvent onDblClick;
    MouseEvent onMouseDown;
    MouseEvent onMouseUp;
};

// What the mouse dispatch needs of the window that holds a control: to learn of a
// first click before that click is handled, if it never became active, and how many
// times the program has hidden it. The form is one; a control outside a form has
// none.
class MouseWindow {
public:
    virtual void ensureActivated() = 0;
    virtual int hideCount() const = 0;

protected:
    MouseWindow() = default;
    MouseWindow(const MouseWindow&) = default;
    MouseWindow& operator=(const MouseWindow&) = default;
    ~MouseWindow() = default;
};

} // namespace platform

// Found on a widget with qobject_cast, as Qt's plugins' interfaces are.
Q_DECLARE_INTERFACE(platform::MouseWindow, "orvik.platform.MouseWindow")

namespace platform {

// Calls a mouse-down or mouse-up handler, if bound, with the event's button,
// modifiers and position.
void raiseMouse(const MouseEvent& handler, QWidget* sender, QMouseEvent* event);

// Turns Qt's mouse events into the sequence the programs are written for. A left
// double click arrives from Qt as press, release, double-click, release; the
// handlers see mouse-down; click then mouse-up; double click then mouse-down;
// mouse-up alone. A click is raised only when the left button goes up inside the
// control after going down there. Other buttons give mouse-down and mouse-up only.
// A handler run by a press may hide the window and show it again while the button
// is still down; the control keeps the mouse all the same, so the release still
// comes to it.
class MouseDispatch {
public:
    void press(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers);
    void doubleClick(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers);
    void release(QWidget* self, QMouseEvent* event, const MouseHandlers& handlers);

private:
    template <class Handlers>
    void keepMouseAcrossHide(QWidget* self, QMouseEvent* event, Handlers raise);

    bool m_clicked = false;
};

} // namespace platform
