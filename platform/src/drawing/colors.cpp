#include "platform/drawing/colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor clWindowText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace platform
