#include "platform/widgets/label.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace platform {

Label::Label(QWidget* parent)
    : Control(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    adjustToCaption();
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    adjustToCaption();
}

QSize Label::sizeHint() const
{
    // An empty caption is measured as one blank, so the label keeps a visible width.
    // An '&' only underlines the letter after it and takes no room.
    // Trailing blanks count: they widen the label's coloured background.
    QString shown = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    for (qsizetype at = shown.indexOf(QLatin1Char('&')); at >= 0;
         at = shown.indexOf(QLatin1Char('&'), at + 1))
        shown.remove(at, 1);
    // The height is the face's ascent and descent, each rounded up, as a line of
    // text needs them whole: 13 pixels for the 11-pixel sans face.
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::lround(metrics.horizontalAdvance(shown))),
            static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()))};
}

void Label::adjustToCaption()
{
    if (m_autoSize)
        resize(sizeHint());
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        adjustToCaption();
    Control::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (color().isValid())
        painter.fillRect(rect(), color());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, m_caption);
}

} // namespace platform
