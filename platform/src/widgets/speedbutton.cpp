#include "platform/widgets/speedbutton.h"

#include "platform/drawing/colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform {

SpeedButton::SpeedButton(QWidget* parent)
    : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpeedButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void SpeedButton::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    update();
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    // The face is always the desktop's button colour, whatever the window's colour.
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace());

    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &painter, this);

    // A pressed face shows its caption one pixel right and down.
    const int shift = m_down ? 1 : 0;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().translated(shift, shift),
                     Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, m_caption);
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    Control::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_held = true;
        setDown(true);
    }
}

void SpeedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Control::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_held = true;
        setDown(true);
    }
}

void SpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_held)
        setDown(rect().contains(event->position().toPoint()));
    event->accept();
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_held = false;
        setDown(false);
    }
    // The click handler runs after the face has come back up: it may open a modal
    // dialog, and the button must not stay pressed behind it.
    Control::mouseReleaseEvent(event);
}

} // namespace platform
