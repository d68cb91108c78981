#pragma once

#include "platform/core/events.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace platform {

// The keyboard handlers a form can be bound to. An unbound one is empty.
struct KeyHandlers {
    KeyEvent onKeyDown;
    KeyPressEvent onKeyPress;
    KeyEvent onKeyUp;
};

// Runs the bound handlers for one key going down or up: key-down then, for a key
// that types a character, key-press; key-up on release. Returns whether a handler
// swallowed the key.
bool raiseKeys(const KeyHandlers& handlers, QObject* sender, QKeyEvent* event);

// Key preview: while installed, a key meant for any control of `window` is first
// shown to the window's own handlers, and reaches the control only if they leave it.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, const KeyHandlers* handlers);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    const KeyHandlers* m_handlers;
};

} // namespace platform
