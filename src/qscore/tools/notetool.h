#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "qscore/base/rulemarktype.h"
#include "qscore/base/scorecoord.h"
#include "qscore/tools/musictoolbase.h"

namespace qs {

struct ClickPlacement;

// Places copies of the object a palette prepared (tool number 2). The object
// follows the mouse, snapped to the page's rule marks and staff steps; a
// dragged note can sound on the note player; each left click files one copy
// where the snapped position is valid and has a stave, as one undoable step.
class NoteTool : public MusicToolBase {
public:
    NoteTool(IQSContext* context, INotifier* notifier, WarningFunction warning);
    ~NoteTool() override;
    NoteTool(const NoteTool&) = delete;
    NoteTool& operator=(const NoteTool&) = delete;

    [[nodiscard]] int GetToolType() const override;
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    [[nodiscard]] bool IsUserCursorShown() const override { return m_shown; }
    void HideUserCursor(platform::Dc& dc) override;
    [[nodiscard]] bool IsDragging() const override { return false; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object) override;
    void CancelEdit() override {}
    void EditNext() override {}
    void EditPrevious() override {}
    void AcceptEdit() override {}
    // Before a paint the image goes, so that the paint leaves none behind;
    // the next mouse move draws it again.
    void UpdateUserCursor(const SignalType& signal) override;

    // Draws the image at the cursor position.
    void ShowUserCursor(platform::Dc& dc, const CursorPos& cursor);
    [[nodiscard]] const ScoreCoord& LastCoord() const { return m_lastCoord; }

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Note; }
    // Runs a drawing on the page window's own device context.
    void DrawOnPage(const std::function<void(platform::Dc&)>& draw) const;

private:
    // Files a copy of the prepared object at the snapped click; false when
    // nothing was placed.
    bool PlaceCopy(platform::Dc& dc, geom::Point<int> point);
    // A kind whose editor runs before it is placed sees a copy first; false
    // when the user cancelled it. Null (and true) for a kind without one.
    [[nodiscard]] std::pair<std::shared_ptr<MusicObjectImpl>, bool>
    EditedCopy(const ClickPlacement& place, const std::shared_ptr<Track>& track) const;
    [[nodiscard]] std::shared_ptr<IDisplayable>
    CreateDisplayObjectForDragging(const std::shared_ptr<MusicObjectImpl>& object) const;

    // Read of render once, when the object is prepared: every move and click snaps to them.
    std::vector<RuleMarkType> m_snapTypes{RuleMarkType::Division};
    bool m_shown{false};
    ScoreCoord m_lastCoord;
};

} // namespace qs
