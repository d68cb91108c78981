#include "platform/widgets/picturebutton.h"

#include "platform/widgets/paintbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace platform {
namespace {

// The glyph shown: every pixel of the bottom-left pixel's colour becomes clear.
QImage withTransparentCorner(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return shown;
}

} // namespace

PictureButton::PictureButton(QWidget* parent)
    : Control(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    repaintFace();
}

void PictureButton::setGlyph(const Bitmap& picture)
{
    m_glyph = picture;
    m_glyphShown = withTransparentCorner(picture.image());
    repaintFace();
}

void PictureButton::setGlyphResource(const QString& path)
{
    m_glyphResource = path;
    setGlyph(Bitmap(QImage(path), path));
}

void PictureButton::setMargin(int margin)
{
    m_margin = margin;
    repaintFace();
}

void PictureButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    repaintFace();
}

QPoint PictureButton::glyphPos() const
{
    // One pixel inside the focus frame; a pressed face moves one pixel right and down.
    const int shift = m_down ? 1 : 0;
    const int glyphHeight = m_glyphShown.isNull() ? 0 : m_glyphShown.height();
    const int left = m_margin >= 0 ? m_margin + 1 : (width() - m_glyphShown.width()) / 2;
    return {left + shift, 1 + (height() - 2 - glyphHeight) / 2 + shift};
}

int PictureButton::captionX() const
{
    const int glyphWidth = m_glyphShown.isNull() ? 0 : m_glyphShown.width() + m_spacing;
    return glyphPos().x() + glyphWidth;
}

void PictureButton::repaintFace()
{
    ++m_faceRepaints;
    for (PaintBox* box : findChildren<PaintBox*>())
        box->clearTrace();
    update();
}

void PictureButton::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    repaintFace();
}

void PictureButton::click()
{
    if (mouse.onClick)
        mouse.onClick(this);
}

QChar PictureButton::accelerator() const
{
    const qsizetype at = m_caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= m_caption.size() || m_caption.at(at + 1) == QLatin1Char('&'))
        return {};
    return m_caption.at(at + 1).toLower();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));

    QStyleOptionButton frame;
    frame.initFrom(this);
    // The face is never drawn lit under the pointer. Nothing repaints it when the
    // pointer comes or goes (that would wipe the paint boxes' drawings), so a lit face
    // would stay lit after the pointer left, but for the patches drawn since.
    frame.state &= ~QStyle::State_MouseOver;
    frame.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &painter, this);

    const QPoint at = glyphPos();
    if (!m_glyphShown.isNull())
        painter.drawImage(at, m_glyphShown);

    // A caption of blanks, which a running animation shows, leaves no pixel: laying
    // it out at every repaint of the face would cost more than the rest of it.
    if (!m_caption.trimmed().isEmpty()) {
        const int shift = m_down ? 1 : 0;
        const QRect textArea(captionX(), shift, std::max(0, width() - captionX()), height());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         m_caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Any button raises mouse-down; only the left one presses the button. The
    // handler runs before the face goes down.
    Control::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_mouseHeld = true;
        setFocus(Qt::MouseFocusReason);
        setDown(true);
    }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second quick press is just another press: two quick clicks are two clicks.
    mousePressEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseHeld)
        setDown(rect().contains(event->position().toPoint()));
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool wasPressed = m_mouseHeld && event->button() == Qt::LeftButton;
    if (wasPressed) {
        m_mouseHeld = false;
        const bool inside = m_down;
        setDown(false);
        if (inside)
            click();
    }
    raiseMouse(mouse.onMouseUp, this, event);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            m_spaceHeld = true;
            setDown(true);
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        click();
        return;
    }
    const QChar letter = accelerator();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!letter.isNull() && (mods == Qt::NoModifier || mods == Qt::AltModifier)
        && ((event->text().size() == 1 && event->text().at(0).toLower() == letter)
            || (key < 0x80 && QChar(key).toLower() == letter))) {
        click();
        return;
    }
    Control::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (m_spaceHeld) {
            m_spaceHeld = false;
            setDown(false);
            click();
        }
        return;
    }
    Control::keyReleaseEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    update();
    Control::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    m_spaceHeld = false;
    m_mouseHeld = false;
    setDown(false);
    update();
    Control::focusOutEvent(event);
}

} // namespace platform
