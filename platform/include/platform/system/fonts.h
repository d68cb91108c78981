#pragma once

namespace platform {

// The layouts name the classic Windows faces "MS Sans Serif" and "Arial". Neither
// is on a free desktop, so they are mapped to metric-compatible free faces that
// keep captions at their designed widths. On Windows the faces themselves are used;
// a substitute serves only where a face is missing.
void installFontSubstitutes();

} // namespace platform
