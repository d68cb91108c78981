#include "gifwriter.h"

#include <QHash>
#include <QIODevice>
#include <QRect>
#include <algorithm>
#include <climits>
#include <functional>
#include <gif_lib.h>
#include <vector>

namespace record {
namespace {

// The smallest rectangle holding every pixel in which two images of one size
// differ; empty when they are equal.
QRect changedRect(const QImage& before, const QImage& after)
{
    int left = after.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int first = 0;
        while (first < after.width() && a[first] == b[first])
            ++first;
        if (first == after.width())
            continue;
        int last = after.width() - 1;
        while (a[last] == b[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A colour table, the index of each pixel of a rectangle into it, and the index
// that leaves the pixel below showing (-1 if none).
struct Indexed {
    std::vector<GifColorType> colours;
    std::vector<GifByteType> pixels;
    int transparent = NO_TRANSPARENT_COLOR;
};

// The exact colours of a rectangle, if 256 entries hold them. With the frame
// before, only the pixels that changed get a colour; the others take one more
// entry that leaves them as they were.
Indexed exactColours(const QImage& image, const QRect& area, const QImage* before)
{
    Indexed result;
    QHash<QRgb, GifByteType> index;
    const size_t limit = before ? 255 : 256;
    std::vector<bool> kept;
    result.pixels.reserve(size_t(area.width()) * size_t(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* old =
            before ? reinterpret_cast<const QRgb*>(before->constScanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (old && old[x] == line[x]) {
                kept.push_back(true);
                result.pixels.push_back(0);
                continue;
            }
            kept.push_back(false);
            const QRgb colour = line[x] & RGB_MASK;
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                if (result.colours.size() == limit)
                    return {};
                found = index.insert(colour, GifByteType(result.colours.size()));
                result.colours.push_back({GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                          GifByteType(qBlue(colour))});
            }
            result.pixels.push_back(*found);
        }
    }
    if (before) {
        result.transparent = int(result.colours.size());
        result.colours.push_back({0, 0, 0});
        for (size_t k = 0; k < kept.size(); ++k) {
            if (kept[k])
                result.pixels[k] = GifByteType(result.transparent);
        }
    }
    return result;
}

// 256 colours that stand for all those of the rectangle, by giflib's median cut.
Indexed medianCut(const QImage& image, const QRect& area)
{
    const size_t count = size_t(area.width()) * size_t(area.height());
    std::vector<GifByteType> red(count);
    std::vector<GifByteType> green(count);
    std::vector<GifByteType> blue(count);
    size_t k = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x, ++k) {
            red[k] = GifByteType(qRed(line[x]));
            green[k] = GifByteType(qGreen(line[x]));
            blue[k] = GifByteType(qBlue(line[x]));
        }
    }
    Indexed result;
    int size = 256;
    result.colours.resize(256);
    result.pixels.resize(count);
    if (GifQuantizeBuffer(unsigned(area.width()), unsigned(area.height()), &size, red.data(),
                          green.data(), blue.data(), result.pixels.data(), result.colours.data())
        == GIF_ERROR)
        return {};
    result.colours.resize(size_t(size));
    return result;
}

// The 256 commonest colours, exact, each other colour drawn in the nearest of them.
Indexed commonColours(const QImage& image, const QRect& area,
                      const std::vector<std::pair<int, QRgb>>& byCount)
{
    Indexed result;
    QHash<QRgb, GifByteType> index;
    for (size_t k = 0; k < 256; ++k) {
        const QRgb colour = byCount[k].second;
        index.insert(colour, GifByteType(k));
        result.colours.push_back(
            {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    }
    for (size_t k = 256; k < byCount.size(); ++k) {
        const QRgb colour = byCount[k].second;
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < 256; ++i) {
            const GifColorType& c = result.colours[size_t(i)];
            const int dr = qRed(colour) - c.Red;
            const int dg = qGreen(colour) - c.Green;
            const int db = qBlue(colour) - c.Blue;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        index.insert(colour, GifByteType(best));
    }
    result.pixels.reserve(size_t(area.width()) * size_t(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            result.pixels.push_back(index.value(line[x] & RGB_MASK));
    }
    return result;
}

// More than 256 colours: mostly text smoothed on coloured backgrounds, whose edge
// pixels take many shades each. When the 256 commonest colours cover nearly every
// pixel, they are kept exact and the rare ones take the nearest of them; other
// pictures get the 256 colours of giflib's median cut.
Indexed reducedColours(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line[x] & RGB_MASK];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        byCount.emplace_back(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    const qint64 total = qint64(area.width()) * area.height();
    qint64 covered = 0;
    for (size_t k = 0; k < 256 && k < byCount.size(); ++k)
        covered += byCount[k].first;
    if (covered * 100 >= total * 99)
        return commonColours(image, area, byCount);
    return medianCut(image, area);
}

} // namespace

GifWriter::GifWriter(QIODevice* out)
    : m_out(out)
{
}

GifWriter::~GifWriter()
{
    if (m_gif) {
        int code = 0;
        EGifCloseFile(m_gif, &code);
    }
}

int GifWriter::write(GifFileType* gif, const unsigned char* bytes, int length)
{
    auto* self = static_cast<GifWriter*>(gif->UserData);
    return int(self->m_out->write(reinterpret_cast<const char*>(bytes), length));
}

bool GifWriter::fail(const QString& what, int code)
{
    if (m_error.isEmpty()) {
        m_error = what;
        // giflib reports a failed write as one of these two; the device knows why.
        const bool writeFailed = code == E_GIF_ERR_WRITE_FAILED || code == E_GIF_ERR_DISK_IS_FULL;
        if (writeFailed && !m_out->errorString().isEmpty())
            m_error += QStringLiteral(": ") + m_out->errorString();
        else if (const char* reason = GifErrorString(code))
            m_error += QStringLiteral(": ") + QString::fromLatin1(reason);
    }
    return false;
}

bool GifWriter::begin(QSize size)
{
    int code = 0;
    m_gif = EGifOpen(this, &GifWriter::write, &code);
    if (!m_gif)
        return fail(QStringLiteral("cannot start the GIF"), code);
    // Delays and the loop need the 1989 version of the format.
    EGifSetGifVersion(m_gif, true);
    if (EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR)
        return fail(QStringLiteral("cannot write the GIF header"), m_gif->Error);
    // The Netscape application extension with a loop count of 0: loop forever.
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                              'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
        || EGifPutExtensionBlock(m_gif, sizeof application, application) == GIF_ERROR
        || EGifPutExtensionBlock(m_gif, sizeof loopForever, loopForever) == GIF_ERROR
        || EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
        return fail(QStringLiteral("cannot write the GIF loop"), m_gif->Error);
    return true;
}

bool GifWriter::addFrame(const QImage& frame, int delay)
{
    if (!m_error.isEmpty())
        return false;
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    if (!m_gif && !begin(image.size()))
        return false;
    if (!m_previous.isNull() && m_previous.size() != image.size()) {
        m_error = QStringLiteral("a frame changed size");
        return false;
    }

    QRect area = m_previous.isNull() ? image.rect() : changedRect(m_previous, image);
    // A frame that changes nothing still holds its time: one pixel, left as it was.
    if (area.isEmpty())
        area = QRect(0, 0, 1, 1);
    Indexed indexed = exactColours(image, area, m_previous.isNull() ? nullptr : &m_previous);
    if (indexed.pixels.empty())
        indexed = reducedColours(image, area);
    if (indexed.pixels.empty())
        return fail(QStringLiteral("cannot reduce the colours of a frame"), D_GIF_SUCCEEDED);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = indexed.transparent;
    GifByteType controlBytes[4];
    const size_t controlLength = EGifGCBToExtension(&control, controlBytes);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(controlLength), controlBytes)
        == GIF_ERROR)
        return fail(QStringLiteral("cannot write a frame's delay"), m_gif->Error);

    // A colour table has a power of two entries, at least two.
    int tableSize = 2;
    while (tableSize < int(indexed.colours.size()))
        tableSize *= 2;
    indexed.colours.resize(size_t(tableSize), GifColorType{0, 0, 0});
    ColorMapObject* table = GifMakeMapObject(tableSize, indexed.colours.data());
    if (!table)
        return fail(QStringLiteral("cannot make a colour table"), E_GIF_ERR_NOT_ENOUGH_MEM);
    const int put =
        EGifPutImageDesc(m_gif, area.x(), area.y(), area.width(), area.height(), false, table);
    GifFreeMapObject(table);
    if (put == GIF_ERROR)
        return fail(QStringLiteral("cannot write a frame"), m_gif->Error);
    for (int y = 0; y < area.height(); ++y) {
        GifByteType* line = indexed.pixels.data() + size_t(y) * size_t(area.width());
        if (EGifPutLine(m_gif, line, area.width()) == GIF_ERROR)
            return fail(QStringLiteral("cannot write a frame"), m_gif->Error);
    }
    m_previous = image;
    return true;
}

bool GifWriter::finish()
{
    if (!m_gif)
        return fail(QStringLiteral("no frame to write"), D_GIF_SUCCEEDED);
    int code = 0;
    const int closed = EGifCloseFile(m_gif, &code);
    m_gif = nullptr;
    if (closed == GIF_ERROR)
        return fail(QStringLiteral("cannot end the GIF"), code);
    return m_error.isEmpty();
}

} // namespace record
