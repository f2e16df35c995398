#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "platform/dc.h"

namespace qs::win {
class BaseDeviceContext;
}

namespace qs {

class IDisplayable;
class IDisplayOwner;
class INotifier;
class IPageSurface;
class IQSContext;
struct CursorPos;

// The display objects of the page the page window shows. It keeps them in
// the order they came in (a refreshed object goes to the end, so it draws on
// top), draws them on any device, finds the part under the mouse and selects
// by rectangle.
class DisplayList {
public:
    using Objects = std::vector<std::shared_ptr<IDisplayable>>;
    using Action = std::function<void(const std::shared_ptr<IDisplayable>&)>;
    using Predicate = std::function<bool(const std::shared_ptr<IDisplayable>&)>;
    using HitCallback = std::function<void(const std::shared_ptr<IDisplayable>&, DisplayObjectType)>;

    // Both may be null (a list that only holds objects). The notifier's
    // song, track and division changes mark the page for rebuilding.
    DisplayList(IQSContext* context, INotifier* notifier);

    const Objects& GetObjects() const { return m_displayObjects; }
    // The page build appends the whole page here.
    Objects& GetObjects() { return m_displayObjects; }
    int GetCount() const { return static_cast<int>(m_displayObjects.size()); }

    // When set, the next paint lays the page out and rebuilds every display object.
    bool GetRebuild() const { return m_needsRebuild; }
    void SetRebuild(bool rebuild) { m_needsRebuild = rebuild; }

    // The page window that changes are invalidated on; null when none shows the page.
    void SetSurface(IPageSurface* surface) { m_surface = surface; }

    // Drops every display object and marks the page for rebuilding.
    void flush();

    void RefreshObject(int id);
    void AddObjectToDisplay(int id);
    void ClearObjectFromDisplay(int id);
    void ClearObjectFromDisplay(const std::shared_ptr<const IDisplayOwner>& object);
    void ShowObjectOnDisplay(const std::shared_ptr<IDisplayOwner>& object);

    // The whole page (printing, export, a page as a picture).
    void ShowObjects(platform::Dc& dc);
    // What meets the rectangle (logical units): the page window's repaint.
    void ShowObjects(platform::Dc& dc, const geom::Rect<int>& rect);

    void DrawObjects(const Action& action, const Predicate& predicate);
    void ApplyToFirst(const std::shared_ptr<IDisplayOwner>& object, const Action& action);
    void ForEachIf(const Action& action, const Predicate& predicate);

    // The first display object hit by the pick rectangle, in list order.
    std::shared_ptr<IDisplayable> FindHit(const geom::Rect<int>& pickArea, const HitCallback& callback) const;
    std::shared_ptr<IDisplayable> HitTest(const geom::Rect<int>& pickArea) const;
    std::shared_ptr<IDisplayable> LButtonDown(const geom::Rect<int>& pickArea, geom::Point<int> point) const;
    std::shared_ptr<IDisplayable> LButtonDblClk(const geom::Rect<int>& pickArea, geom::Point<int> point) const;
    // The light images of the selected objects that go along with the dragged
    // part: each moved by the cursor's tick offset and, over the dragged
    // object's own stave, by the pitch offset in staff steps. Changes nothing.
    void DragSelectedObjects(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta,
                             const std::shared_ptr<IDisplayable>& dragged) const;
    // Moves those objects there as one undoable operation, clefs first so
    // that the others are read against the clefs' new places. Nothing changes
    // where no score position is under the cursor.
    void MoveSelectedObjects(const CursorPos& cursor, DeltaPitch delta, const std::shared_ptr<IDisplayable>& dragged);

    // Normalises the rectangle in place and adds every whole object strictly
    // inside it to the song's selection.
    void SelectObjectsInRect(geom::Rect<int>& rect);

private:
    void MarkForRebuild();
    void InvalidateParts(const Predicate& belongs, bool eraseWhenSelected);
    bool IsSelected(const std::shared_ptr<IDisplayOwner>& object) const;
    void HighlightSelection(platform::Dc& dc, const Predicate& clip);
    int ShowObjectExtentsFlags() const;
    win::BaseDeviceContext MusicScope(platform::Dc& dc) const;

    IQSContext* m_context;
    INotifier* m_notifier;
    IPageSurface* m_surface{nullptr};
    bool m_needsRebuild{true};
    Objects m_displayObjects;
    // Dropped with the list, so a notifier that outlives it never calls into it.
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace qs
