#pragma once

// For tests and benchmarks that look at what a trace layer keeps; the programs never
// use it.

#include "platform/drawing/tracelayer.h"

#include <cstddef>

namespace platform {

// The most drawing calls a trace layer keeps, wipes included (see
// drawing/displaylist.h); past it what it shows becomes one picture.
constexpr std::size_t kMostKeptDrawings = 16384;

// The calls a trace layer keeps, to draw them again at another ratio.
struct KeptDrawings {
    std::size_t drawings = 0; // calls kept, wipes included
    std::size_t wipes = 0;    // wipes kept among them
    std::size_t bytes = 0;    // the heap they take, estimated
    bool flattened = false;   // whether the list once filled up and became a picture
};

KeptDrawings keptDrawings(const TraceLayer& layer);

} // namespace platform
