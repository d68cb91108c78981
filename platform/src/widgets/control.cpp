#include "platform/widgets/control.h"

#include <QMouseEvent>

namespace platform {

Control::Control(QWidget* parent)
    : QWidget(parent)
{
}

void Control::setColor(const QColor& color)
{
    // A handler that sets the same colour at every tick must not repaint the
    // control at every tick.
    if (color.isValid() && color == m_color)
        return;
    m_color = color;
    colorChanged();
}

void Control::setFontFace(const QString& face)
{
    m_fontFace = face;
    applyFont();
}

void Control::setFontHeight(int pixels)
{
    m_fontHeight = pixels;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    m_fontBold = bold;
    applyFont();
}

void Control::setFontItalic(bool italic)
{
    m_fontItalic = italic;
    applyFont();
}

void Control::setFontColor(const QColor& color)
{
    m_fontColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    colours.setColor(QPalette::Text, color);
    colours.setColor(QPalette::ButtonText, color);
    setPalette(colours);
}

void Control::applyFont()
{
    // Only the attributes given are resolved, so the rest still follow the parent.
    QFont face;
    if (!m_fontFace.isEmpty())
        face.setFamilies({m_fontFace});
    if (m_fontHeight > 0)
        face.setPixelSize(m_fontHeight);
    face.setBold(m_fontBold);
    face.setItalic(m_fontItalic);
    setFont(face);
}

void Control::setHint(const QString& hint)
{
    m_hint = hint;
    applyHint();
}

void Control::setShowHint(bool show)
{
    m_showHint = show;
    applyHint();
}

void Control::applyHint()
{
    // A control with no hint of its own leaves the tooltip request to its parent.
    setToolTip(m_showHint ? m_hint : QString());
}

void Control::mousePressEvent(QMouseEvent* event)
{
    m_dispatch.press(this, event, mouse);
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_dispatch.doubleClick(this, event, mouse);
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    m_dispatch.release(this, event, mouse);
}

} // namespace platform
