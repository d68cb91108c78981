#include "platform/drawing/tracelayer.h"

#include "drawing/displaylist.h"
#include "drawing/drawing.h"

#include "platform/drawing/tracelayer_p.h"

#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

struct TraceLayer::Kept {
    DisplayList list;
    TextCells cells;
    // What the layer showed when its list filled up, at the ratio of that moment;
    // the list then holds only the drawings made after it. Drawn again at another
    // ratio, this picture is enlarged or reduced, not redrawn: the fallback that
    // keeps the memory bounded whatever a program draws.
    QImage flattened;

    // The pixels, as they were before, of what calls made again have drawn since
    // the layer last showed its changes; compared with the image once control is back
    // in the event loop, so that only the parts that changed are repainted.
    struct Before {
        QRect logical;
        QRect device;
        QImage pixels;
    };
    std::vector<Before> before;
    QRegion covered; // device pixels of `before`
    bool showPosted = false;
    bool lastDeferred = false;
};

TraceLayer::TraceLayer(QWidget* owner)
    : m_owner(owner)
    , m_kept(std::make_unique<Kept>())
{
}

TraceLayer::~TraceLayer() = default;

qreal TraceLayer::ratio() const
{
    // A window shown enlarged (on a projector) draws at its screen's resolution times
    // its scale.
    return m_owner->devicePixelRatioF() * m_scale;
}

void TraceLayer::setScale(qreal scale)
{
    m_scale = scale;
}

void TraceLayer::refresh()
{
    // An empty layer makes its image when it is next drawn on.
    if (!m_image.isNull() && !m_empty)
        fit();
}

void TraceLayer::fit()
{
    const qreal ratio = this->ratio();
    const QSize device(static_cast<int>(std::ceil(m_owner->width() * ratio)),
                       static_cast<int>(std::ceil(m_owner->height() * ratio)));
    if (m_image.size() == device && m_image.devicePixelRatio() == ratio)
        return;
    QImage fresh(device.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::transparent);
    if (!m_image.isNull() && !m_empty) {
        if (m_image.devicePixelRatio() != ratio) {
            replayInto(fresh);
        } else {
            paintPictureAt(fresh, m_image);
        }
    }
    m_image = fresh;
}

void TraceLayer::replayInto(QImage& fresh)
{
    if (!m_kept->flattened.isNull())
        paintPictureAt(fresh, m_kept->flattened);
    for (const Drawing& drawing : m_kept->list)
        paintDrawing(fresh, drawing, m_kept->cells);
}

QImage& TraceLayer::image()
{
    fit();
    m_empty = false;
    return m_image;
}

QRect TraceLayer::draw(Drawing&& drawing)
{
    QImage& image = this->image();
    DisplayList& list = m_kept->list;
    const std::size_t hash = drawing.hash();
    m_kept->lastDeferred = false;
    if (list.moveToEnd(drawing, hash)) {
        // The same call in the same place covers what it covered the first time.
        const QRect bounds = list.back().bounds;
        keepBefore(bounds);
        m_kept->lastDeferred = true;
        return paintDrawing(image, drawing, m_kept->cells);
    }
    if (list.size() >= kMostKeptDrawings) {
        // What the layer shows becomes the picture under the drawings to come.
        m_kept->flattened = image.copy();
        list.clear();
    }
    drawing.bounds = paintDrawing(image, drawing, m_kept->cells);
    const QRect changed = drawing.bounds;
    list.append(std::move(drawing), hash);
    return changed;
}

bool TraceLayer::lastDrawDeferred() const
{
    return m_kept->lastDeferred;
}

void TraceLayer::keepBefore(const QRect& logical)
{
    Kept& kept = *m_kept;
    const qreal ratio = m_image.devicePixelRatio();
    const QRect device =
        QRect(QPoint(static_cast<int>(std::floor(logical.left() * ratio)),
                     static_cast<int>(std::floor(logical.top() * ratio))),
              QPoint(static_cast<int>(std::ceil((logical.right() + 1) * ratio)) - 1,
                     static_cast<int>(std::ceil((logical.bottom() + 1) * ratio)) - 1))
        & m_image.rect();
    // Only what no earlier call of this round has drawn over still holds its pixels
    // from before the round.
    for (const QRect& part : QRegion(device) - kept.covered)
        kept.before.push_back({logical, part, m_image.copy(part)});
    kept.covered += device;
    if (!kept.showPosted) {
        kept.showPosted = true;
        QTimer::singleShot(0, m_owner, [this] { showDeferred(); });
    }
}

void TraceLayer::showDeferred()
{
    Kept& kept = *m_kept;
    kept.showPosted = false;
    const std::vector<Kept::Before> before = std::exchange(kept.before, {});
    kept.covered = QRegion();
    for (const Kept::Before& part : before) {
        // An image made anew since (a new scale, a clear) is shown again whole.
        const bool same = !m_empty && m_image.rect().contains(part.device)
            && part.pixels.devicePixelRatio() == m_image.devicePixelRatio()
            && m_image.copy(part.device) == part.pixels;
        if (!same)
            m_owner->update(part.logical);
    }
}

void TraceLayer::clear()
{
    if (!m_image.isNull())
        m_image.fill(Qt::transparent);
    m_empty = true;
    m_kept->list.clear();
    m_kept->flattened = QImage();
}

void TraceLayer::clear(const QRect& area)
{
    if (m_image.isNull() || m_empty)
        return;
    Drawing wipe;
    wipe.kind = Drawing::Kind::Wipe;
    wipe.bounds = area;
    paintDrawing(m_image, wipe, m_kept->cells);
    if (!m_kept->flattened.isNull())
        paintDrawing(m_kept->flattened, wipe, m_kept->cells);
    m_kept->list.wipe(area);
}

bool TraceLayer::isEmpty() const
{
    return m_empty;
}

void TraceLayer::paint(QPainter& painter, const QRect& exposed) const
{
    if (m_image.isNull() || m_empty)
        return;
    const qreal ratio = m_image.devicePixelRatio();
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    painter.drawImage(QRectF(exposed), m_image, source);
}

QColor TraceLayer::pixel(int x, int y) const
{
    if (m_image.isNull() || m_empty)
        return QColor(Qt::transparent);
    const qreal ratio = m_image.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor((x + 0.5) * ratio)),
                        static_cast<int>(std::floor((y + 0.5) * ratio)));
    if (!m_image.rect().contains(device))
        return QColor(Qt::transparent);
    return m_image.pixelColor(device);
}

KeptDrawings keptDrawings(const TraceLayer& layer)
{
    const TraceLayer::Kept& kept = *layer.m_kept;
    return {kept.list.size(), kept.list.wipes(),
            kept.list.bytes() + static_cast<std::size_t>(kept.flattened.sizeInBytes()),
            !kept.flattened.isNull()};
}

} // namespace platform
