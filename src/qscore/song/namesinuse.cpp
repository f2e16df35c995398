/*
 * Keeps names unique by their folded form, while the caller gets its own spelling back.
 */
#include "qscore/song/namesinuse.h"

#include <fmt/format.h>

#include "qscore/song/readertext.h"

namespace qs {

std::string NamesInUse::Claim(const std::string& name)
{
    if (name.empty()) return name;
    const std::string folded = FoldedCase(name);
    if (m_taken.insert(folded).second) return name;
    // The number is a reference into the map: a second "Flute" takes "Flute 2" and leaves 3 stored
    // for the next.
    for (int& number = m_nextNumber.try_emplace(folded, 2).first->second;; ++number) {
        if (m_taken.insert(fmt::format("{} {}", folded, number)).second) return fmt::format("{} {}", name, number++);
    }
}

} // namespace qs
