#include "platform/edit.h"

#include <QLineEdit>
#include <QResizeEvent>

namespace platform {

Edit::Edit(QWidget* parent)
    : Control(parent)
    , m_line(new QLineEdit(this))
{
    setProperty("windowed", true);
    // A window of its own is opaque over its whole rectangle: the style's rounded
    // frame must not let the drawings under the box show at its corners.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_line);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_line->setGeometry(rect());
    // The text starts at the left and is not cut short by Qt's wider margins.
    m_line->setTextMargins(0, 0, 0, 0);
    colorChanged();
}

QString Edit::text() const
{
    return m_line->text();
}

void Edit::setText(const QString& text)
{
    m_line->setText(text);
    m_line->setCursorPosition(0);
}

void Edit::colorChanged()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color().isValid() ? color() : QColor(Qt::white));
    setPalette(colours);
}

void Edit::resizeEvent(QResizeEvent* event)
{
    m_line->setGeometry(QRect(QPoint(0, 0), event->size()));
    Control::resizeEvent(event);
}

} // namespace platform
