#pragma once

#include "drawing/drawing.h"

#include <QRect>
#include <cstddef>
#include <list>
#include <unordered_map>

namespace platform {

// What a trace layer holds, as the calls that drew it: enough to draw it again at
// another resolution. It keeps each call once, in the order of the latest time it
// was made, and forgets what a wipe has erased, so that a run that never ends keeps
// a bounded list: an animation goes on drawing the same dots at the same rounded
// positions, and those calls take no more room the second time. A tick adds or
// moves its few calls without walking the list and, once each of its calls has been
// made before, without allocating.
//
// The bound, which the trace layer keeps (TraceLayer::draw): at most
// kMostKeptDrawings (16 384, tracelayer_p.h) drawings, wipes included, about 220
// bytes each with their share of the index, so some 3.5 MiB at the very most. The
// animations stay far below it (orbites, which never ends, settles at about 1 600;
// bench/README.md). Past it the layer turns what it shows into one picture, drawn
// again at another scale enlarged or reduced rather than sharp, and starts a new
// list over it: memory stays bounded whatever a program draws, at the cost of that
// picture (four bytes a device pixel).
class DisplayList {
public:
    using const_iterator = std::list<Drawing>::const_iterator;

    // Moves the same call made before, if any, to the end, as if it had just been
    // made again, and says whether there was one. The newest drawing wins where
    // drawings overlap: with opaque colours, drawing a call again where it already
    // lies sets the pixels it set the first time.
    bool moveToEnd(const Drawing& drawing, std::size_t hash);
    // Keeps a new call, drawn last.
    void append(Drawing drawing, std::size_t hash);

    // The area cleared: the drawings it erased whole are forgotten, and the wipe is
    // kept, after them, only where a drawing before it lies partly inside it, so that
    // drawing the list again never brings back what was wiped.
    void wipe(const QRect& area);
    void clear();

    const_iterator begin() const { return m_drawings.cbegin(); }
    const_iterator end() const { return m_drawings.cend(); }
    std::size_t size() const { return m_drawings.size(); }
    const Drawing& back() const { return m_drawings.back(); }
    std::size_t wipes() const { return m_wipes; }
    // The heap the list takes, estimated from its nodes, its index and its texts
    // (pictures are shared with the bitmaps they come from).
    std::size_t bytes() const;

private:
    void forget(std::list<Drawing>::iterator at);

    std::list<Drawing> m_drawings;
    // Every drawing but the wipes, by the hash of its call.
    std::unordered_multimap<std::size_t, std::list<Drawing>::iterator> m_index;
    std::size_t m_wipes = 0;
    std::size_t m_textBytes = 0;
};

} // namespace platform
