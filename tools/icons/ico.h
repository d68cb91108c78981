#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <array>
#include <utility>

namespace icons {

// The sixteen colours of a 4-bit icon, in the order of the classic desktop palette.
extern const std::array<QColor, 16> palette;

// The side of the icon's grid: every painter draws in these units, whatever the
// size of the picture.
constexpr int kIconGrid = 32;

// The painter an icon is drawn with, on a transparent square picture. Its
// coordinates are those of the 32 x 32 grid, scaled so that the drawing itself is
// done at the picture's size. At 32 pixels it paints without antialiasing, so that
// every painted pixel keeps one of the palette's colours; at other sizes it
// antialiases.
//
// Without antialiasing, a one-pixel outline falls on the pixels to the right of and
// below its geometric line, whereas a fill covers its geometric area. Scaled up,
// an outline is centred on its line instead, so strokes are moved by half a grid
// unit to cover what they cover at 32 pixels: a frame drawn around a filled band
// still lies on the band's edge at 256 pixels, with square corners.
class IconPainter : public QPainter {
public:
    explicit IconPainter(QImage* picture);

    // The picture's side in pixels, and pixels per grid unit.
    int size() const { return m_size; }
    double pixelsPerUnit() const { return m_scale; }

    template <typename... Args>
    void drawLine(Args&&... args)
    {
        stroked([&] { QPainter::drawLine(std::forward<Args>(args)...); });
    }
    template <typename... Args>
    void drawRect(Args&&... args)
    {
        stroked([&] { QPainter::drawRect(std::forward<Args>(args)...); });
    }
    template <typename... Args>
    void drawEllipse(Args&&... args)
    {
        stroked([&] { QPainter::drawEllipse(std::forward<Args>(args)...); });
    }
    template <typename... Args>
    void drawPolygon(Args&&... args)
    {
        stroked([&] { QPainter::drawPolygon(std::forward<Args>(args)...); });
    }
    template <typename... Args>
    void drawChord(Args&&... args)
    {
        stroked([&] { QPainter::drawChord(std::forward<Args>(args)...); });
    }

private:
    template <typename Draw>
    void stroked(Draw draw)
    {
        if (m_size == kIconGrid || pen().style() == Qt::NoPen) {
            draw();
            return;
        }
        save();
        setTransform(transform() * QTransform::fromTranslate(m_scale / 2, m_scale / 2));
        // Square corners, as the pixels of an unscaled outline make them.
        QPen squared = pen();
        squared.setJoinStyle(Qt::MiterJoin);
        setPen(squared);
        draw();
        restore();
    }

    int m_size;
    double m_scale;
};

// The picture of an icon at `size` x `size` pixels, drawn by `draw`.
QImage paintIcon(void (*draw)(IconPainter&), int size = kIconGrid);

// The picture as an icon file holds it: each pixel either transparent, where its
// alpha is below one half, or opaque in the nearest palette colour.
QImage withIconColours(const QImage& source);

// The icon file for a 32 x 32 picture: one image, 4 bits per pixel with the
// palette above, and an AND mask that is set wherever the picture is transparent.
// Opaque pixels take the nearest palette colour.
QByteArray encodeIco(const QImage& source);

} // namespace icons
