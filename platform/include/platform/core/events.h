#pragma once

#include <QChar>
#include <QObject>
#include <Qt>
#include <functional>

namespace platform {

// The words the programs' handlers are written in: which mouse button, which
// modifiers were held, and the handlers' shapes.
enum class MouseButton { mbLeft, mbRight, mbMiddle };
using ShiftState = Qt::KeyboardModifiers;

using NotifyEvent = std::function<void(QObject* sender)>;
using MouseEvent =
    std::function<void(QObject* sender, MouseButton button, ShiftState shift, int x, int y)>;

// Key handlers take the key by reference: a handler that sets it to 0 (or to a
// null character) swallows the key, and nothing after it sees it.
using KeyEvent = std::function<void(QObject* sender, int& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(QObject* sender, QChar& key)>;

} // namespace platform
