#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qs {

// The names a list of tracks or staves takes one item after another, each
// kept apart from all taken before it without regard to case, as
// FreeNameFor keeps one apart from the others: "NAME 2", "NAME 3" ..., the
// first none of them has. A file of many tracks of one name is named in
// time that grows with the tracks, not with their square.
class NamesInUse {
public:
    // The name the next item takes; an empty name stays empty and takes
    // nothing from the others.
    [[nodiscard]] std::string Claim(const std::string& name);

private:
    // The names taken, as a case-blind comparison sees them.
    std::unordered_set<std::string> m_taken;
    // For each name taken more than once, the number to try next: every
    // number below it is taken already.
    std::unordered_map<std::string, int> m_nextNumber;
};

} // namespace qs
