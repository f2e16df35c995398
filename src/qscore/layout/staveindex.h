#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qs {

class Stave;

// What a song's stave list knows of itself between changes, so that adding a
// stave after the others costs the same however many there are: that its
// staves stand numbered 0, 1, 2 ... in order, and the names they hold as a
// case-blind comparison sees them. The song keeps it beside its staves and
// tells it of every stave added, renamed or renumbered. A list changed in the
// vector itself (a stave put in or taken out there) no longer matches it; the
// next addition then sorts and renumbers the list and indexes it afresh.
class StaveIndex {
public:
    using Staves = std::vector<std::shared_ptr<Stave>>;

    // Whether the staves stand as the index last saw them.
    [[nodiscard]] bool Matches(const Staves& staves) const;
    // Indexes the staves, which stand numbered 0, 1, 2 ... in order.
    void Take(const Staves& staves);
    // The stave the list has just appended, numbered after the others.
    void Appended(const Staves& staves);
    // Whether the stave stands in the list the index matches.
    [[nodiscard]] bool Holds(const Staves& staves, const Stave& stave) const;
    // Whether a stave of the list has the name in any case.
    [[nodiscard]] bool HasName(const std::string& name) const;
    // The name the stave must take to be apart from those of the list, as
    // StaveList::MakeNameUnique gives it; nothing when its own is free.
    [[nodiscard]] std::optional<std::string> FreeNameFor(const Stave& stave);

    // A stave changed its name or number; one that is not in the list changes
    // nothing. A stave of the list renumbered may stand out of order: the
    // list is indexed again after its next sort.
    void Renamed(const Staves& staves, const Stave& stave, const std::string& before);
    void Renumbered(const Staves& staves, const Stave& stave, int before);

private:
    [[nodiscard]] bool StandsAt(const Staves& staves, const Stave& stave, int number) const;
    void Count(const std::string& name, int by);
    void KeepLast(const Staves& staves);
    void Forget();

    bool m_taken{false};
    std::size_t m_size{0};
    const Stave* m_last{nullptr};
    int m_lastId{0};
    // Each name in folded case, with the number of staves holding it.
    std::unordered_map<std::string, int> m_names;
    // For a folded name given a number, the number to try next: every one
    // from 2 below it is taken.
    std::unordered_map<std::string, int> m_nextNumber;
};

} // namespace qs
