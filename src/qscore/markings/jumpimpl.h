#pragma once

#include <memory>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

class Ruler;

// A bar mark that belongs to the whole song rather than to one stave: it has
// no track and no stave, only a tick, and lives in the song's global list.
// The concrete marks add their identity, their copy and their drawing.
class JumpImpl : public MusicObjectImpl {
public:
    JumpImpl(const ScoreServices& services, Tick tick, ObjectType objectType);

    [[nodiscard]] int GetListType() const override;
    // Jumps have no pitch, so nothing converts one by clef.
    [[nodiscard]] PitchType GetGroup() const override;
    void BuildUndoObject() override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    void Start(const geom::Point<int>& point, DisplayObjectType part) override;
    // A mark's parts get their rectangles from the line they stand on.
    [[nodiscard]] geom::Rect<int> GetExtents() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    // A dotted box across every stave of the line under the cursor.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // Moves the mark to the cursor's tick; nothing while playing or where no
    // score position is under the cursor.
    void Finish(OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& displayObject) override;
    // One selectable part on the line's first shown stave and a drawn-only
    // part on every further one.
    std::vector<std::shared_ptr<IDisplayable>> CreateDisplayObjects(OutputDeviceType device) override;
    void ReDisplay() override;

protected:
    // The parts of a bar mark at x on the staves the line shows on the device,
    // each halfWidth to either side of x. A stave joined to the one above gets
    // a part that reaches up to that stave's bottom line, so the bar crosses
    // the gap. The parts belong to the line that holds partTick.
    [[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> BarParts(OutputDeviceType device, const Ruler& line, int x,
                                                                      int halfWidth, Tick partTick);
    // A filled bar of the width centred on x, from the top of the part's
    // rectangle to its bottom.
    void DrawBar(platform::Dc& dc, const IDisplayable& part, int x, int width) const;
    // The two dots of a repeat at x, in the spaces around the middle line y.
    void DrawRepeatDots(platform::Dc& dc, int x, int y) const;

    // Every caption of a mark's mouse move is the same, whatever the class.
    static constexpr const char* kMoveCaption = "Move Bar IPersistable";
};

} // namespace qs
