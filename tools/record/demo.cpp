/*
 * Turns a program's name into its demonstration and sends clicks through a widget's top-level
 * window. A new program needs its name both in the list and in the case-sensitive comparisons.
 */
#include "demo.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace record {

QStringList demoNames()
{
    return {QStringLiteral("globerond"), QStringLiteral("orbites"), QStringLiteral("spectrographe"),
            QStringLiteral("cyclotron")};
}

std::unique_ptr<Demo> createDemo(const QString& program)
{
    if (program == QLatin1String("globerond"))
        return makeGloberondDemo();
    if (program == QLatin1String("orbites"))
        return makeOrbitesDemo();
    if (program == QLatin1String("spectrographe"))
        return makeSpectrographeDemo();
    if (program == QLatin1String("cyclotron"))
        return makeCyclotronDemo();
    return nullptr;
}

void clickOn(QWidget* widget, QPoint at)
{
    QWidget* top = widget->window();
    // The click goes to the native window, which must already exist for windowHandle() to be
    // non-null. The point is therefore in window coordinates: (10, 6) in a widget placed at (100,
    // 50) becomes (110, 56).
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
}

} // namespace record
