#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/actiontype.h"

namespace qs {

class IPartOwner;

// The display work that changes to the song ask for, gathered until the
// window's event loop comes round to it. An edit may announce one object many
// times (a drop unfiles and refiles a note and redraws it and its
// connectors): its announcements merge into one piece of work, so that each
// changed object's parts are rebuilt once, however often it was announced.
class PendingDisplayChanges {
public:
    using Object = std::weak_ptr<const IPartOwner>;
    struct Change {
        ActionType action{ActionType::Refresh};
        int id{0};
        Object object;
    };

    // Keeps an object's addition, removal or refresh, under the id it has
    // now. True when nothing was pending before: the caller then arranges
    // for Take to be called.
    bool Add(ActionType action, int id, const Object& object, const IPartOwner* owner);
    // One change for each object, in the order of each object's last
    // announcement; nothing is pending afterwards. An object removed and not
    // added again since is removed, however it was redrawn after; one only
    // ever added is added; any other is refreshed (its old parts go and new
    // ones are made). An object whose id changed between announcements
    // counts as another object, as the display list finds parts by the id
    // they were made under.
    [[nodiscard]] std::vector<Change> Take();
    // The objects whose work is pending and that are still there, each once.
    [[nodiscard]] std::vector<std::shared_ptr<const IPartOwner>> Objects() const;
    [[nodiscard]] bool IsEmpty() const { return m_entries.empty(); }
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        Change change;
        std::uint64_t last{0};
    };

    std::vector<Entry> m_entries;
    // Each object's latest entry, by its address.
    std::unordered_map<const IPartOwner*, std::size_t> m_latest;
    std::uint64_t m_sequence{0};
};

} // namespace qs
