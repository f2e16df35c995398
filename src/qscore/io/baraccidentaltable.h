#pragma once

#include <array>

#include "common/musictypes.h"
#include "common/sharporflat.h"

namespace qs {

// The accidentals that hold until the end of a bar, by pitch (a MIDI key on
// import, a staff step on export): each entry is the bar it was set in and
// the accidental. Pitches outside the table read as unset and are never
// written, so an extreme key cannot reach past it.
class BarAccidentalTable {
public:
    struct Entry {
        Bar bar{-1};
        SharpOrFlat accidental{SharpOrFlat::None};
    };
    static constexpr int kSize = 256;

    [[nodiscard]] Entry Get(int pitch) const;
    void Set(int pitch, Bar bar, SharpOrFlat accidental);
    // Forgets the bar of an entry that belongs to another bar.
    void Expire(int pitch);
    void Clear() { m_entries.fill({}); }

private:
    [[nodiscard]] static bool Holds(int pitch) { return pitch >= 0 && pitch < kSize; }

    std::array<Entry, kSize> m_entries{};
};

} // namespace qs
