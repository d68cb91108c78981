#include "drawing/displaylist.h"

#include <utility>

namespace platform {
namespace {

// A drawing's pixels lie within its bounds at any whole ratio; at a fractional one
// a device pixel on the edge may hold a little of the logical pixel beside. A wipe
// forgets a drawing only when it covers that border too.
bool wipedWhole(const QRect& area, const Drawing& drawing)
{
    return area.contains(drawing.bounds.adjusted(-1, -1, 1, 1));
}

// The heap a drawing's text takes, unless it is shared with a literal.
std::size_t textBytes(const Drawing& drawing)
{
    return static_cast<std::size_t>(drawing.text.capacity()) * sizeof(QChar);
}

} // namespace

bool DisplayList::moveToEnd(const Drawing& drawing, std::size_t hash)
{
    const auto [first, last] = m_index.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second->sameCall(drawing)) {
            m_drawings.splice(m_drawings.end(), m_drawings, entry->second);
            return true;
        }
    }
    return false;
}

void DisplayList::append(Drawing drawing, std::size_t hash)
{
    m_textBytes += textBytes(drawing);
    m_drawings.push_back(std::move(drawing));
    m_index.emplace(hash, std::prev(m_drawings.end()));
}

void DisplayList::forget(std::list<Drawing>::iterator at)
{
    if (at->kind == Drawing::Kind::Wipe) {
        --m_wipes;
    } else {
        const auto [first, last] = m_index.equal_range(at->hash());
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second == at) {
                m_index.erase(entry);
                break;
            }
        }
    }
    m_textBytes -= textBytes(*at);
    m_drawings.erase(at);
}

void DisplayList::wipe(const QRect& area)
{
    // Wipes are rare (a control hidden over the trace), so the whole list is looked
    // at. An earlier wipe inside this one is forgotten too: what it erased, this one
    // erases again.
    bool partlyWiped = false;
    for (auto at = m_drawings.begin(); at != m_drawings.end();) {
        const auto next = std::next(at);
        if (at->kind == Drawing::Kind::Wipe) {
            if (area.contains(at->bounds))
                forget(at);
        } else if (wipedWhole(area, *at)) {
            forget(at);
        } else if (at->bounds.adjusted(-1, -1, 1, 1).intersects(area)) {
            partlyWiped = true;
        }
        at = next;
    }
    if (!partlyWiped)
        return;
    Drawing wiped;
    wiped.kind = Drawing::Kind::Wipe;
    wiped.bounds = area;
    m_drawings.push_back(std::move(wiped));
    ++m_wipes;
}

void DisplayList::clear()
{
    // The index's buckets go too: a trace wiped whole keeps nothing.
    decltype(m_index)().swap(m_index);
    m_drawings.clear();
    m_wipes = 0;
    m_textBytes = 0;
}

std::size_t DisplayList::bytes() const
{
    // A list node holds the drawing and two links; an index node a link, the hash
    // and the list position; the index has a bucket array besides.
    constexpr std::size_t listNode = sizeof(Drawing) + 2 * sizeof(void*);
    constexpr std::size_t indexNode = sizeof(void*) + sizeof(std::size_t) + sizeof(void*);
    // An index that never held anything has one bucket of its own, not on the heap.
    const std::size_t buckets = m_index.bucket_count() > 1 ? m_index.bucket_count() : 0;
    return m_drawings.size() * listNode + m_index.size() * indexNode + buckets * sizeof(void*)
        + m_textBytes;
}

} // namespace platform
