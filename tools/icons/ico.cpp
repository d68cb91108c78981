#include "ico.h"

#include <QtEndian>

namespace icons {

const std::array<QColor, 16> palette = {
    QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
    QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
    QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255),
};

IconPainter::IconPainter(QImage* picture)
    : QPainter(picture)
    , m_size(picture->width())
    , m_scale(double(m_size) / kIconGrid)
{
    setRenderHint(QPainter::Antialiasing, m_size != kIconGrid);
    if (m_size != kIconGrid)
        scale(m_scale, m_scale);
}

QImage paintIcon(void (*draw)(IconPainter&), int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    IconPainter painter(&picture);
    draw(painter);
    painter.end();
    return picture;
}

namespace {

int nearestIndex(QRgb pixel)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < 16; ++i) {
        const QColor& c = palette[i];
        const int dr = qRed(pixel) - c.red();
        const int dg = qGreen(pixel) - c.green();
        const int db = qBlue(pixel) - c.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QImage withIconColours(const QImage& source)
{
    QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            picture.setPixel(x, y,
                             qAlpha(pixel) < 128 ? qRgba(0, 0, 0, 0)
                                                 : palette[nearestIndex(pixel)].rgb());
        }
    }
    return picture;
}

QByteArray encodeIco(const QImage& source)
{
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    constexpr int side = 32;
    constexpr int colourRow = side / 2; // 4 bits a pixel, rows already a multiple of 4 bytes
    constexpr int maskRow = 4;          // 1 bit a pixel, padded to 4 bytes
    constexpr quint32 headerSize = 40;
    constexpr quint32 imageSize = headerSize + 16 * 4 + side * colourRow + side * maskRow;

    QByteArray out;
    // Directory: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Entry: 32 x 32, 16 colours, planes 1, 4 bits, size, offset.
    out.append(char(side));
    out.append(char(side));
    out.append(char(16));
    out.append(char(0));
    put16(out, 1);
    put16(out, 4);
    put32(out, imageSize);
    put32(out, 6 + 16);

    // Bitmap header: the height counts the colour rows and the mask rows.
    put32(out, headerSize);
    put32(out, side);
    put32(out, side * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, side * colourRow + side * maskRow);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (const QColor& c : palette) {
        out.append(char(c.blue()));
        out.append(char(c.green()));
        out.append(char(c.red()));
        out.append(char(0));
    }

    // Rows run from the bottom up. Transparent pixels are black in the colour
    // plane and set in the mask.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; x += 2) {
            auto index = [&](int px) {
                const QRgb pixel = picture.pixel(px, y);
                return qAlpha(pixel) < 128 ? 0 : nearestIndex(pixel);
            };
            out.append(char((index(x) << 4) | index(x + 1)));
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        quint32 bits = 0;
        for (int x = 0; x < side; ++x) {
            if (qAlpha(picture.pixel(x, y)) < 128)
                bits |= 0x80000000u >> x;
        }
        out.append(char(bits >> 24));
        out.append(char(bits >> 16));
        out.append(char(bits >> 8));
        out.append(char(bits));
    }
    return out;
}

} // namespace icons
