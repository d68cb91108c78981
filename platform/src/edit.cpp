#include "platform/edit.h"

#include <QLineEdit>
#include <QPainter>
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
    // The border is painted here; the line edit fills what lies inside it.
    m_line->setFrame(false);
    m_line->setGeometry(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));
    // Qt keeps two pixels between the frame and the text; the text starts one pixel
    // inside the border, as in the classic box, and may run up to its right edge.
    m_line->setTextMargins(1 - kBorder, 0, -kBorder, 0);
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

void Edit::paintEvent(QPaintEvent*)
{
    // Two sunken rings: the outer one shadowed on the top and left and lit on the
    // bottom and right, the inner one dark on the top and left and in the button
    // face's colour on the bottom and right.
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    auto ring = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    ring(outer, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    ring(inner, colours.color(QPalette::Shadow), colours.color(QPalette::Button));
}

void Edit::resizeEvent(QResizeEvent* event)
{
    m_line->setGeometry(
        QRect(QPoint(0, 0), event->size()).adjusted(kBorder, kBorder, -kBorder, -kBorder));
    Control::resizeEvent(event);
}

} // namespace platform
