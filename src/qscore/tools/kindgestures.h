#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;
class IQSContext;
class IMusicObjectView;
class MusicObjectImpl;
class Track;
struct ClickPlacement;
struct CursorPos;
struct ScoreCoord;
enum class DragMode : int;

// What the mouse does to one kind of score object on the page: the press
// that grabs it, each step of dragging one of its parts, the drop, the
// clicks and the editing of its properties. The gesture table holds one for
// each kind that has handling of its own; the defaults here serve every
// other kind: they draw the page's guides while dragging and do nothing else.
// Each is handed the context of the tool that started it, whose page the
// gesture reads and draws on: a score object is no way back to its window.
class KindGestures {
public:
    virtual ~KindGestures() = default;

    // The press that grabs the part: the undoable step of a move opens here.
    virtual void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
                       DisplayObjectType part) const;
    // One step of dragging a part without a drag image of its own: the
    // page's guides through the cursor. A drag only reads the object, so the
    // view is enough.
    virtual void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode,
                      const CursorPos& cursor, DisplayObjectType part) const;
    // The drop of the dragged part at the cursor, with the pitch it lands on.
    virtual void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                        NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const;
    // Where the drag image stands, around which a tool keeps the pixels it
    // covers: the snapped point, unless the kind draws its image elsewhere.
    [[nodiscard]] virtual geom::Point<int> DragImageAt(IQSContext& context, const IMusicObjectView& object,
                                                       const CursorPos& cursor) const;
    virtual void LButtonDown(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                             DisplayObjectType part) const;
    virtual void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                               DisplayObjectType part) const;
    virtual void RButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                               DisplayObjectType part) const;
    // What a right click edits when no dialog of a part answers it.
    virtual void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                                DisplayObjectType part) const;
    // The palette's object placed by a click at the point, which the tool
    // has read through the layout: a copy filed on the track at the place's
    // tick and stave, at the pitch read there (placing::AddCopyAt), as a
    // step that ends with the filing. True when the placing leaves the step
    // it opened for the tool to end.
    [[nodiscard]] virtual bool Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int> point,
                                     const ClickPlacement& place, const std::shared_ptr<Track>& track) const;
};

} // namespace qs
