// The yardstick of the start-up benchmark: the smallest Qt Widgets program, one
// label in a window, timed by the same first-frame hook as the programs.

#include <platform/app/firstframe.h>

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Orvik"));
    platform::reportFirstFrameWhenAsked(&label);
    label.show();
    return QApplication::exec();
}
