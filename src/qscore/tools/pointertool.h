#pragma once

#include <tuple>

#include "common/musictypes.h"
#include "qscore/base/scorecoord.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/musictoolbase.h"

namespace qs {

class DisplayList;

// The tool of selecting and moving (tool number 1). A click on an object
// selects it (Shift or Ctrl toggles it); a press on an object and a drag
// moves it, or the whole selection, with an image that follows the mouse; a
// drag on empty page draws a rubber band and selects what lies inside; a
// click on empty page moves the insertion marker; a double click hands the
// click to the object, whose own handler opens its editor; a right click on
// an object edits it (or, on one of several selected, the whole selection),
// and on empty page opens a menu of editing commands.
//
// The connector tools derive from it and replace the four handles at the end.
class PointerTool : public MusicToolBase {
public:
    PointerTool(IQSContext* context, INotifier* notifier, WarningFunction warning);
    ~PointerTool() override;
    PointerTool(const PointerTool&) = delete;
    PointerTool& operator=(const PointerTool&) = delete;

    [[nodiscard]] int GetToolType() const override { return kPointer; }
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    // Edits the object under the mouse; opens the menu of editing commands over empty page.
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    // Reaches the object's right-double-click handler, which no object uses.
    bool RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    [[nodiscard]] bool IsUserCursorShown() const override { return m_shown; }
    void HideUserCursor(platform::Dc& dc) override;
    // Before a paint the drag image and the band go: a paint under them (an
    // Undo while the button is held) would keep what of their XOR lines it
    // does not cover, and the next move's XOR would draw the rest again. The
    // next move draws them anew.
    void UpdateUserCursor(const SignalType& signal) override;
    [[nodiscard]] bool IsDragging() const override { return m_dragging; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object) override;
    void CancelEdit() override {}
    void EditNext() override {}
    void EditPrevious() override {}
    void AcceptEdit() override {}

    // The press hit a display object: grabs its object. False ends the drag.
    virtual bool LButtonDownHandle(platform::Dc& dc, geom::Point<int> point, unsigned keys);
    // The release after an object was dragged past the tolerance: moves it.
    virtual void LButtonUpHandle(platform::Dc& dc, geom::Point<int> point, unsigned keys);
    // Called after a rubber band selected objects.
    virtual bool ConnectSelected();
    // A move while an object is dragged past the tolerance: its image follows.
    virtual bool MouseMoveHandle(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta, unsigned keys);

    [[nodiscard]] bool WasDoubleClicked() const { return m_doubleClicked; }
    [[nodiscard]] bool IsButtonDown() const { return m_buttonDown; }
    [[nodiscard]] bool IsObjectGrabbed() const { return m_objectGrabbed; }

    // The items of the menu over empty page, (text, command id); an empty
    // text is a separator. Hide and Show come last when only tuplets are selected.
    [[nodiscard]] static std::vector<std::pair<std::string, int>> ContextMenuItems(bool onlyTupletsSelected);

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Arrow; }
    // The grabbed object's pitch offset at the snapped position; with the
    // group test, signs and events keep their pitch while dragged.
    [[nodiscard]] DeltaPitch DeltaPitchOf(const MusicObjectImpl& object, DisplayPitch snapped, bool groupTest) const;
    void ShowUserCursor(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta);
    void SetObjectGrabbed(bool grabbed) { m_objectGrabbed = grabbed; }
    // Takes back an undo step that was opened (by the press on an object, or
    // for a connection) but holds nothing, so that the song is not marked as
    // changed by a click or a refused drag.
    void DropEmptyStep() const;

private:
    void DrawDragImage(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta);
    // The point snapped for the grabbed object, on the stave it is over.
    [[nodiscard]] std::tuple<geom::Point<int>, ScoreCoord> SnapDragPoint(platform::Dc& dc,
                                                                         geom::Point<int> point) const;
    // Tells the status bar where the grabbed object would land if let go
    // now: the stave, tick and staff position of the drop, which are not
    // always those under the pointer (the drop keeps to the stave it is over).
    void AnnounceDropPlace(const ScoreCoord& drop) const;
    // The object's own staff position; -1 without a stave or clef.
    [[nodiscard]] DisplayPitch OwnDisplayPitch(const MusicObjectImpl& object) const;
    [[nodiscard]] std::size_t SelectedCount() const;
    [[nodiscard]] bool IsBeyondTolerance(platform::Dc& dc, geom::Point<int> point) const;
    // The band is drawn not-XOR: drawing it again at the same place takes it away.
    void DrawBand(platform::Dc& dc, geom::Point<int> to) const;
    // The band's or the click's end on empty page.
    void ReleaseOnPage(platform::Dc& dc, geom::Point<int> point, unsigned keys);
    void ClearDragState();
    // Moves the selection with the grabbed object, as one undoable step,
    // under the busy cursor.
    void MoveSelected(DisplayList& list, const CursorPos& drop, DeltaPitch delta);
    // A double click hands the object hit to its kind's gesture of that click.
    using Click = void (KindGestures::*)(IQSContext&, MusicObjectImpl&, geom::Point<int>, DisplayObjectType) const;
    void ClickHit(platform::Dc& dc, geom::Point<int> point, Click click, bool doubleClick) const;

    bool m_objectGrabbed{false};
    bool m_buttonDown{false};
    bool m_doubleClicked{false};
    bool m_shown{false};
    bool m_bandShown{false};
    bool m_dragging{false};
    ScoreCoord m_lastCoord;
    DeltaPitch m_lastDeltaPitch{0};
};

} // namespace qs
