#pragma once

#include <memory>
#include <string>

#include "qscore/context/musictooltype.h"
#include "qscore/context/toolcursor.h"
#include "qscore/tools/pointertool.h"

namespace qs {

class ITieable;

// What the tie, slur, tuplet and beam tools share. They are pointer tools:
// a drag from one note to another (a dotted line follows the mouse) joins
// exactly these two, and a rubber band joins what it selects. The rules of
// the connection itself are the objects' own, reported through the warning
// function; a refused drag leaves the song and its undo list as they were.
class ConnectorTool : public PointerTool {
public:
    // What tells one connector tool from another besides the connection it makes.
    struct Kind {
        MusicToolType tool;
        // An inverted tool puts its connector on the other side of its notes.
        bool inverted;
        ToolCursor cursor;
        // Whether a connection may start or end at the object.
        bool (*mayStartAt)(const ITieable& object);
        bool (*mayEndAt)(const ITieable& object);
        // The program's strings that refuse an object at the press and at the release.
        int refusalAtPress;
        int refusalAtRelease;
    };

    ConnectorTool(IQSContext* context, INotifier* notifier, WarningFunction warning, const Kind& kind);

    [[nodiscard]] int GetToolType() const override { return static_cast<int>(m_kind.tool); }
    [[nodiscard]] bool IsInverted() const { return m_kind.inverted; }

    // No menu: a right press is not the connector's.
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    // The drag line is the connector tool's image.
    [[nodiscard]] bool IsUserCursorShown() const override { return m_lineDrawn; }
    void HideUserCursor(platform::Dc& dc) override;

    bool LButtonDownHandle(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    void LButtonUpHandle(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool MouseMoveHandle(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta, unsigned keys) override;

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return m_kind.cursor; }
    // Joins first to the object the drag ended on.
    virtual void ConnectTo(const std::shared_ptr<ITieable>& found) = 0;

    // Tells the user with a plain message.
    void Refuse(int stringId) const;
    // The earlier of the two objects goes first.
    void OrderByTick();
    // Opens the undo step of a drag connection; a refused connection leaves it empty.
    void OpenStep(const std::string& caption) const;
    // An inverted tool turns the connector it made (a tie, slur or beam) to the other side.
    void TurnIfInverted(const std::shared_ptr<ITieable>& made) const;

    std::shared_ptr<ITieable> m_first;
    std::shared_ptr<ITieable> m_second;

private:
    void DrawLine(platform::Dc& dc, geom::Point<int> to) const;

    Kind m_kind;
    geom::Point<int> m_startPoint{};
    bool m_lineDrawn{false};
};

} // namespace qs
