#include "platform/widgets/edit.h"

#include <QFontMetrics>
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
    // Its own colours: during construction no subclass override could run anyway.
    Edit::colorChanged();
}

QString Edit::text() const
{
    return m_line->text();
}

void Edit::setText(const QString& text)
{
    // Setting the text the box already holds changes nothing: its selection and caret
    // stay, and nothing is repainted (a counter rewritten at every tick with the same
    // value costs nothing while it stands still).
    if (text == m_line->text())
        return;
    m_line->setText(text);
    m_line->setCursorPosition(0);
    fitText();
}

void Edit::fitText()
{
    // Start from the box's own font, then narrow it just enough for the text to fit
    // between the margins, leaving a pixel for the caret.
    m_line->setFont(QFont());
    const QMargins margins = m_line->textMargins();
    constexpr int kQtTextMargin = 2; // what QLineEdit keeps on each side of its text
    const int room = m_line->width() - 2 * kQtTextMargin - margins.left() - margins.right() - 1;
    const QString shown = m_line->text();
    const int wide = m_line->fontMetrics().horizontalAdvance(shown);
    if (shown.isEmpty() || room <= 0 || wide <= room)
        return;
    QFont narrow = m_line->font();
    for (int stretch = 99; stretch >= 90; --stretch) {
        narrow.setStretch(stretch);
        if (QFontMetrics(narrow).horizontalAdvance(shown) <= room)
            break;
    }
    m_line->setFont(narrow);
    m_line->setCursorPosition(0);
}

void Edit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitText();
    Control::changeEvent(event);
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
    fitText();
}

} // namespace platform
