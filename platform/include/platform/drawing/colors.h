#pragma once

#include <QColor>

// The named colours the programs use. The pure ones are fixed; the button-face and
// window-text colours come from the desktop's palette, read when asked for.
namespace platform {

inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clGreen{0, 128, 0};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clSilver{192, 192, 192};

QColor clBtnFace();
QColor clWindowText();

} // namespace platform
