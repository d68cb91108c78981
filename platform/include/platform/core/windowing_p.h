#pragma once

// For tests that try what the shared layer does under another windowing system; the
// programs never use it.

#include "platform/core/windowing.h"

#include <optional>

namespace platform {

// Behaves as if the platform allowed what `pretended` says, until called again with
// std::nullopt.
void pretendWindowing(std::optional<Windowing> pretended);

} // namespace platform
