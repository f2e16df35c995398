#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

class ISelectable;

// Where each selected object's entries lie in a selection, found by the
// object. The slots are kept in one open-addressed table, so a big selection
// costs no allocation per object and a look-up reads one or two cache lines;
// a node-based hash map made selecting and deselecting every note of a big
// song a large part of rebuilding its layout.
class SelectionPlaces {
public:
    // How many entries an object has and where its latest one lies.
    struct Place {
        int count{};
        std::uint32_t latest{};
    };

    [[nodiscard]] Place* Find(const ISelectable* object);
    [[nodiscard]] const Place* Find(const ISelectable* object) const;
    // The object's place, made empty when it has none yet.
    Place& Insert(const ISelectable* object);
    // True when the object had a place.
    bool Erase(const ISelectable* object);
    // Forgets every object. A table that was well used since the last clear
    // is kept for the next selection, which is mostly as big: a layout run
    // selects a whole song afresh after each step.
    void Clear();
    // Makes room for this many objects at once, so that filling a big
    // selection rehashes nothing on the way.
    void Reserve(std::size_t count);
    [[nodiscard]] std::size_t Size() const { return m_used; }
    // Starts reading the object's home slot into the cache, for a look-up soon after.
    void Prefetch(const ISelectable* object) const;

private:
    struct Slot {
        const ISelectable* object{nullptr};
        Place place;
    };

    [[nodiscard]] std::size_t HomeOf(const ISelectable* object) const;
    [[nodiscard]] std::size_t SlotOf(const ISelectable* object) const;
    void Grow();
    void Rehash(std::size_t size);

    std::vector<Slot> m_slots;
    std::size_t m_used{0};
    // The most objects held since the last clear.
    std::size_t m_peak{0};
    unsigned m_shift{64};
};

} // namespace qs
