#pragma once

#include <memory>

namespace qs {

class IPersistable;

// While one lives on this thread, score objects keep their Refresh notices
// back, and the first object that had one to give is kept: an edit of a great
// many objects tells the page once when it ends, rather than each object
// telling it of each change on the way. A scope opened inside another holds
// nothing of its own: the outer one keeps the first object.
class RefreshesHeld {
public:
    RefreshesHeld();
    RefreshesHeld(const RefreshesHeld&) = delete;
    RefreshesHeld& operator=(const RefreshesHeld&) = delete;
    ~RefreshesHeld();

    // True while a scope holds this thread's notices, the object that share()
    // gives kept when it is the first; false when the object is to tell them
    // itself. share() runs once a scope, not for each notice.
    template <class Share>
    static bool Hold(Share&& share)
    {
        RefreshesHeld* holding = Holding();
        if (holding == nullptr) return false;
        // Kept alive: an object the edit takes out of the song is still told.
        if (!holding->m_first) holding->m_first = share();
        return true;
    }

    // The first object whose notice was held; null when none was.
    [[nodiscard]] const std::shared_ptr<const IPersistable>& First() const { return m_first; }

private:
    static RefreshesHeld* Holding();

    bool m_holds;
    std::shared_ptr<const IPersistable> m_first;
};

} // namespace qs
