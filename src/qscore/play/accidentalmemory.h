#pragma once

#include <map>
#include <utility>

namespace qs {

// The accidentals written earlier in the bar that still act on later notes of
// the same stave and staff pitch, as in staff notation. One entry per
// (stave, pitch), keyed so that a long song costs no more per note than a
// short one.
class AccidentalMemory {
public:
    struct Entry {
        int accidental{1};
        int bar{-1};
    };

    // The entry of the key, or {1 (none), -1} when there is none.
    [[nodiscard]] Entry Find(int staveNumber, int pitch) const;
    void Upsert(int staveNumber, int pitch, int bar, int accidental);
    void Erase(int staveNumber, int pitch);

private:
    std::map<std::pair<int, int>, Entry> m_entries;
};

} // namespace qs
