#pragma once

#include <memory>
#include <vector>

namespace qs {

class IDisplayable;

// The display objects that draw the current page.
class DisplayList {
public:
    using Objects = std::vector<std::shared_ptr<IDisplayable>>;

    const Objects& GetObjects() const { return m_objects; }
    Objects& GetObjects() { return m_objects; }
    int GetCount() const { return static_cast<int>(m_objects.size()); }

    // When set, the next paint lays the page out and rebuilds every display object.
    bool GetRebuild() const { return m_rebuild; }
    void SetRebuild(bool rebuild) { m_rebuild = rebuild; }

    // Drops every display object.
    void flush();
    bool IsFlushed() const { return m_flushed; }

private:
    Objects m_objects;
    bool m_rebuild{false};
    bool m_flushed{false};
};

} // namespace qs
