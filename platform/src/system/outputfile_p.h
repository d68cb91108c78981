#pragma once

#include <QString>

namespace platform {

// How many random temporary names are tried before giving up.
constexpr int kNameTries = 100;

// A name for the temporary file beside the final one, hidden and unlikely to be
// taken: DIR/.NAME.1a2b3c4d
QString temporaryName(const QString& path);

} // namespace platform
