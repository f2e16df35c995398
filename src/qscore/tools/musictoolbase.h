#pragma once

#include <memory>
#include <string>

#include "qscore/base/cursorpos.h"
#include "qscore/tools/imusictool.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class INotifier;
class IQSContext;

// What every editing tool shares: its cursor, the object it places or drags
// and the display object that draws it, the note player and the warning
// function. Mouse operations do nothing here; each tool takes the ones it needs.
class MusicToolBase : public IMusicTool, public std::enable_shared_from_this<MusicToolBase> {
public:
    MusicToolBase(IQSContext* context, INotifier* notifier, WarningFunction warning);
    ~MusicToolBase() override;
    MusicToolBase(const MusicToolBase&) = delete;
    MusicToolBase& operator=(const MusicToolBase&) = delete;

    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    void MakeCursor() override;
    [[nodiscard]] ToolCursor GetCursor() const override { return m_cursor; }
    void SaveBackground() override {}

    [[nodiscard]] std::shared_ptr<MusicObjectImpl> GetDragObject() const override { return m_dragObject; }
    [[nodiscard]] std::shared_ptr<IDisplayable> GetDragDisplayObject() const override { return m_dragDisplayObject; }

    [[nodiscard]] std::shared_ptr<platform::IMidiOutput> GetMidiOutHandle() const override { return m_midiOutHandle; }
    void SetMidiOutHandle(std::shared_ptr<platform::IMidiOutput> output) override;
    void CloseMidiOutHandle() override;

    void OnPageScroll(const std::string& text) override;
    void UpdateUserCursor(const SignalType& /*signal*/) override {}
    void SetTextPosition(const geom::Point<int>& /*point*/) override {}
    void OnChar(const std::string& /*text*/) override {}

protected:
    // The cursor MakeCursor gives this tool.
    [[nodiscard]] virtual ToolCursor CursorKind() const { return ToolCursor::Cross; }
    [[nodiscard]] IQSContext* Context() const { return m_context; }
    [[nodiscard]] INotifier* Notifier() const { return m_notifier; }
    [[nodiscard]] const WarningFunction& Warning() const { return m_warning; }

    std::shared_ptr<MusicObjectImpl> m_dragObject;
    std::shared_ptr<IDisplayable> m_dragDisplayObject;
    CursorPos m_cursorPos;

private:
    IQSContext* m_context;
    INotifier* m_notifier;
    WarningFunction m_warning;
    ToolCursor m_cursor{ToolCursor::Cross};
    std::shared_ptr<platform::IMidiOutput> m_midiOutHandle;
};

} // namespace qs
