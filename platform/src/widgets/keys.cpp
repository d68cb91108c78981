#include "platform/widgets/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

bool raiseKeys(const KeyHandlers& handlers, QObject* sender, QKeyEvent* event)
{
    int key = event->key();
    if (event->type() == QEvent::KeyRelease) {
        if (handlers.onKeyUp)
            handlers.onKeyUp(sender, key, event->modifiers());
        return key == 0;
    }
    if (handlers.onKeyDown) {
        handlers.onKeyDown(sender, key, event->modifiers());
        if (key == 0)
            return true;
    }
    const QString text = event->text();
    if (handlers.onKeyPress && text.size() == 1 && !text.front().isNull()) {
        QChar typed = text.front();
        handlers.onKeyPress(sender, typed);
        if (typed.isNull())
            return true;
    }
    return false;
}

KeyPreview::KeyPreview(QWidget* window, const KeyHandlers* handlers)
    : QObject(window)
    , m_window(window)
    , m_handlers(handlers)
{
    // Keys go to the focused control, which may lie anywhere below the window, so
    // the preview watches them on their way through the application.
    QApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // A key is delivered first to the focused control and then, if it leaves it, to
    // its parents: only that first delivery is previewed. A key that goes to the
    // window itself is its own to handle, not a preview.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget == m_window || widget != QApplication::focusWidget()
        || widget->window() != m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!raiseKeys(*m_handlers, m_window, key))
        return false;
    key->accept();
    return true;
}

} // namespace platform
