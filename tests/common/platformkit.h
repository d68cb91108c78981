#pragma once

// Small forms shared by the tests of the widget layer: a window whose mouse handlers
// write what they see to a log, a window with a paint box to draw on, and pictures
// in one colour with a few pixels set apart.

#include "testkit.h"

#include <platform/drawing/canvas.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/control.h>
#include <platform/widgets/form.h>
#include <platform/widgets/label.h>
#include <platform/widgets/mouse.h>
#include <platform/widgets/paintbox.h>

#include <QColor>
#include <QImage>
#include <QLatin1Char>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace testkit {

inline QString buttonName(platform::MouseButton button)
{
    switch (button) {
    case platform::MouseButton::mbLeft:
        return QStringLiteral("L");
    case platform::MouseButton::mbRight:
        return QStringLiteral("R");
    case platform::MouseButton::mbMiddle:
        return QStringLiteral("M");
    }
    return QStringLiteral("?");
}

// A window with a label whose handlers all write to a log, a label with no handler,
// and the window's own handlers writing to the same log.
struct MouseSheet {
    platform::Form form;
    platform::Label* bound = nullptr;
    platform::Label* bare = nullptr;
    QStringList log;

    MouseSheet()
    {
        form.resize(240, 160);
        bound = new platform::Label(&form);
        bound->setCaption(QStringLiteral("bound label with handlers"));
        bound->move(40, 30);
        bare = new platform::Label(&form);
        bare->setCaption(QStringLiteral("label with no handler"));
        bare->move(40, 90);
        listen(&form, QStringLiteral("form"));
        listen(bound, QStringLiteral("label"));
        form.onActivate = [this](QObject*) { log << QStringLiteral("activate"); };
    }

    void listen(platform::Control* control, const QString& who)
    {
        control->mouse.onClick = [this, who](QObject*) { log << who + QStringLiteral(":click"); };
        control->mouse.onDblClick = [this, who](QObject*) { log << who + QStringLiteral(":dbl"); };
        control->mouse.onMouseDown = [this, who](QObject*, platform::MouseButton b,
                                                 platform::ShiftState, int, int) {
            log << who + QStringLiteral(":down(") + buttonName(b) + QLatin1Char(')');
        };
        control->mouse.onMouseUp = [this, who](QObject*, platform::MouseButton b,
                                               platform::ShiftState, int, int) {
            log << who + QStringLiteral(":up(") + buttonName(b) + QLatin1Char(')');
        };
    }

    // A point of the window's background, clear of both labels.
    QPoint background() const { return {200, 140}; }
};

// A window with a paint box to draw on.
struct DrawingSheet {
    platform::Form form;
    platform::PaintBox* box = nullptr;

    DrawingSheet()
    {
        form.resize(200, 160);
        box = new platform::PaintBox(&form);
        box->setGeometry(20, 10, 120, 100);
    }

    platform::Canvas* canvas() { return box->canvas(); }
    platform::TraceLayer& trace() { return box->trace(); }

    // Every pixel of the paint box's trace that holds `colour`.
    QList<QPoint> pixelsOf(const QColor& colour)
    {
        QList<QPoint> found;
        for (int y = 0; y < box->height(); ++y)
            for (int x = 0; x < box->width(); ++x)
                if (testkit::sameColour(trace().pixel(x, y), colour))
                    found << QPoint(x, y);
        return found;
    }

    QRect boundsOf(const QColor& colour)
    {
        QRect bounds;
        for (const QPoint& p : pixelsOf(colour))
            bounds |= QRect(p, QSize(1, 1));
        return bounds;
    }
};

// A picture of `size` in one colour, with other colours set at given pixels.
inline QImage picture(QSize size, QColor fill, const QList<QPair<QPoint, QColor>>& spots = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    for (const auto& [at, colour] : spots)
        image.setPixelColor(at, colour);
    return image;
}

} // namespace testkit
