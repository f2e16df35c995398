#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace qs {

class MusicObjectImpl;

// Score objects in the order a page draws them, each found by the number of
// the stave it stands on: a page that shows a few of many staves takes its
// own objects without looking at the others', however many there are. The
// objects stay filed in the song while it is read; it holds no share of them.
class StaveEntries {
public:
    StaveEntries() = default;
    // The objects in drawing order; their staves are read now.
    explicit StaveEntries(const std::vector<MusicObjectImpl*>& inOrder);

    // Calls take for every object that stands on no stave or on a stave
    // numbered from first to last, in drawing order.
    void ForStaves(int first, int last, const std::function<void(MusicObjectImpl&)>& take) const;

private:
    struct Entry {
        int stave{0};
        std::size_t order{0};
        MusicObjectImpl* object{nullptr};
    };

    // By stave number, then drawing order.
    std::vector<Entry> m_onStaves;
    // Those on no stave, in drawing order.
    std::vector<Entry> m_loose;
};

} // namespace qs
