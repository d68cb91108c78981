// icongen: writes the programs' icons.
//   icongen --list                          the programs that have an icon
//   icongen PROGRAM FILE.ico                one program's icon
//   icongen --png PROGRAM FILE.png [SIZE]   the icon file's picture as a PNG, or the
//                                           same drawing at SIZE x SIZE pixels (16 to 1024)
//   icongen --same FILE FILE                whether two icon or picture files show
//                                           the same pixels (status 0) or not (1)
//   icongen --resembles FILE REFERENCE      whether the two pictures, brought to the
//                                           smaller one's size, show the same drawing
//                                           (status 0) or not (1)
#include "ico.h"
#include "icons.h"

#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

namespace {

// The largest distance() at which two pictures of different sizes, brought to
// one size, still show the same drawing.
constexpr double kResemblance = 0.12;

// Whether two pictures have the same size and pixels; the colour of a fully
// transparent pixel does not count.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (p != q && (qAlpha(p) != 0 || qAlpha(q) != 0))
                return false;
        }
    }
    return true;
}

// How far apart two pictures of the same size are: the mean difference of their
// premultiplied channels, from 0 (the same) to 1.
double distance(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * 255.0 * left.width() * left.height());
}

} // namespace

int main(int argc, char** argv)
{
    // Painting on an image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);

    if (args == QStringList{QStringLiteral("--list")}) {
        for (const auto& icon : icons::programIcons())
            std::printf("%s\n", icon.program);
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("--same")) {
        const QImage a(args[1]);
        const QImage b(args[2]);
        if (samePixels(a, b))
            return 0;
        std::fprintf(stderr, "icongen: %s and %s do not show the same pixels\n",
                     qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    if (args.size() == 3 && args[0] == QLatin1String("--resembles")) {
        const QImage picture(args[1]);
        const QImage reference(args[2]);
        if (picture.isNull() || reference.isNull()) {
            std::fprintf(stderr, "icongen: cannot read %s or %s\n", qPrintable(args[1]),
                         qPrintable(args[2]));
            return 2;
        }
        // Compared at the smaller of the two sizes, where neither is enlarged.
        const QSize size = picture.width() < reference.width() ? picture.size() : reference.size();
        const auto at = [&](const QImage& image) {
            return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const double d = distance(at(picture), at(reference));
        std::printf("%.4f\n", d);
        return d <= kResemblance ? 0 : 1;
    }
    const bool png = !args.isEmpty() && args.first() == QLatin1String("--png");
    const QStringList rest = png ? args.mid(1) : args;
    int size = icons::kIconGrid;
    if (png && rest.size() == 3) {
        bool ok = false;
        size = rest[2].toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "icongen: bad size %s (16 to 1024)\n", qPrintable(rest[2]));
            return 2;
        }
    } else if (rest.size() != 2) {
        std::fprintf(stderr,
                     "usage: icongen --list | icongen PROGRAM FILE.ico | "
                     "icongen --png PROGRAM FILE.png [SIZE] | icongen --same FILE FILE\n");
        return 2;
    }
    for (const auto& icon : icons::programIcons()) {
        if (rest[0] != QLatin1String(icon.program))
            continue;
        // At its own size the picture is the icon file's, in the palette's colours.
        QImage picture = icons::paintIcon(icon.draw, size);
        if (size == icons::kIconGrid)
            picture = icons::withIconColours(picture);
        QFile out(rest[1]);
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(rest[1]));
            return 1;
        }
        if (png)
            return picture.save(&out, "PNG") ? 0 : 1;
        out.write(icons::encodeIco(picture));
        return 0;
    }
    std::fprintf(stderr, "icongen: no icon for %s\n", qPrintable(rest[0]));
    return 2;
}
