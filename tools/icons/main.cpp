// icongen: writes the programs' icons.
//   icongen --list             the programs that have an icon
//   icongen PROGRAM FILE.ico   one program's icon
//   icongen --png PROGRAM FILE.png   the same picture as a PNG, to look at
#include "ico.h"
#include "icons.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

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
    const bool png = !args.isEmpty() && args.first() == QLatin1String("--png");
    const QStringList rest = png ? args.mid(1) : args;
    if (rest.size() != 2) {
        std::fprintf(stderr, "usage: icongen --list | icongen [--png] PROGRAM FILE\n");
        return 2;
    }
    for (const auto& icon : icons::programIcons()) {
        if (rest[0] != QLatin1String(icon.program))
            continue;
        const QImage picture = icon.paint();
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
