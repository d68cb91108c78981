#pragma once

#include "platform/drawing/colors.h"

#include <QColor>

namespace platform {

// What a canvas or a shape draws outlines with: a colour and a width in pixels.
struct Pen {
    QColor color = clBlack;
    int width = 1;
};

// What it fills figures and text cells with.
struct Brush {
    QColor color = clWhite;
};

} // namespace platform
