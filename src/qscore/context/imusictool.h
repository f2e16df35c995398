#pragma once

#include <memory>
#include <string>

#include "common/geom/point.h"
#include "common/signaltype.h"
#include "qscore/context/toolcursor.h"

namespace platform {
class Dc;
class IMidiOutput;
} // namespace platform

namespace qs {

class MusicObjectImpl;

// An editing tool, as the page window, the tool manager, the palettes and the
// commands see it. Mouse operations get a device context already mapped for
// the page, a point in page units and the key flags of the mouse message
// (kShift and kControl); they answer whether they handled the event.
class IMusicTool {
public:
    static constexpr int kPointer = 1;
    static constexpr unsigned kShift = 0x4;
    static constexpr unsigned kControl = 0x8;

    virtual ~IMusicTool() = default;

    [[nodiscard]] virtual int GetToolType() const = 0;

    virtual bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool LButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool RButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool RButtonDblClk(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;
    virtual bool MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned keys) = 0;

    virtual void MakeCursor() = 0;
    [[nodiscard]] virtual ToolCursor GetCursor() const = 0;

    // The image of the object being placed or dragged, drawn over the page.
    [[nodiscard]] virtual bool IsUserCursorShown() const = 0;
    virtual void HideUserCursor(platform::Dc& dc) = 0;
    virtual void SaveBackground() = 0;

    // Whether an object is being placed or dragged, and whether it is a note
    // (which sounds while it moves).
    [[nodiscard]] virtual bool HasDragObject() const = 0;
    [[nodiscard]] virtual bool IsDragObjectNote() const = 0;
    [[nodiscard]] virtual bool IsDragging() const = 0;
    // The object a palette prepared, placed by the next clicks.
    virtual void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& object) = 0;

    // Typing of lyrics and texts.
    virtual void CancelEdit() = 0;
    virtual void EditNext() = 0;
    virtual void EditPrevious() = 0;
    virtual void AcceptEdit() = 0;

    // The note player: the MIDI output a dragged note sounds on; null when none.
    [[nodiscard]] virtual std::shared_ptr<platform::IMidiOutput> GetMidiOutHandle() const = 0;
    virtual void SetMidiOutHandle(std::shared_ptr<platform::IMidiOutput> output) = 0;
    virtual void CloseMidiOutHandle() = 0;

    // Notices the tool manager passes on: "start" / "finish" of a scroll, the
    // page being painted, the insertion marker placed, typed text.
    virtual void OnPageScroll(const std::string& text) = 0;
    virtual void UpdateUserCursor(const SignalType& signal) = 0;
    virtual void SetTextPosition(const geom::Point<int>& point) = 0;
    virtual void OnChar(const std::string& text) = 0;
};

} // namespace qs
