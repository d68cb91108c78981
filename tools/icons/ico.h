#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <array>

namespace icons {

// The sixteen colours of a 4-bit icon, in the order of the classic desktop palette.
extern const std::array<QColor, 16> palette;

// A 32 x 32 canvas to paint an icon on: transparent, no antialiasing, so that
// every painted pixel keeps one of the palette's colours.
QImage blankIcon();

// The icon file for a 32 x 32 picture: one image, 4 bits per pixel with the
// palette above, and an AND mask that is set wherever the picture is transparent.
// Opaque pixels take the nearest palette colour.
QByteArray encodeIco(const QImage& source);

} // namespace icons
