#pragma once

#include <memory>
#include <string>

#include "common/objecttype.h"
#include "qscore/tools/musictoolbase.h"

namespace qs {

class IPageWindow;
class LyricImpl;

// Types lyric syllables on the page (tool number 13). A click puts the
// insertion marker on the stave and starts a syllable there; the status
// bar's edit box sends what is typed, drawn live at the marker; Enter stores
// it, Esc drops it, Tab and Shift+Tab store it and start the next syllable at
// the next or previous ruler position. Each stored syllable is one undoable step.
class LyricTool : public MusicToolBase {
public:
    LyricTool(IQSContext* context, INotifier* notifier, WarningFunction warning);
    ~LyricTool() override;
    LyricTool(const LyricTool&) = delete;
    LyricTool& operator=(const LyricTool&) = delete;

    [[nodiscard]] int GetToolType() const override;
    bool LButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    bool LButtonUp(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;
    // Stores what is being typed.
    bool RButtonDown(platform::Dc& dc, geom::Point<int> point, unsigned keys) override;

    [[nodiscard]] bool IsUserCursorShown() const override { return false; }
    void HideUserCursor(platform::Dc& /*dc*/) override {}
    [[nodiscard]] bool IsDragging() const override { return false; }
    void PrepareNewObject(const std::shared_ptr<MusicObjectImpl>& /*object*/) override {}

    void CancelEdit() override;
    void EditNext() override;
    void EditPrevious() override;
    void AcceptEdit() override;
    void SetTextPosition(const geom::Point<int>& point) override { m_downPos = point; }
    // The edit box's whole text, drawn at the marker.
    void OnChar(const std::string& text) override;

    // A new object at the marker, not yet in the song; empty when there is
    // nowhere to put one.
    virtual std::shared_ptr<LyricImpl> BuildNewObject();

    [[nodiscard]] bool IsEditing() const { return m_editing; }
    [[nodiscard]] const std::shared_ptr<LyricImpl>& EditedObject() const { return m_edited; }

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Lyric; }
    // Files the typed object in the song.
    virtual void AcceptString();
    // Announces "begin", "resume" or "end" of typing to the status bar.
    void Announce(const char* what) const;
    // A click beside the paper begins nothing and leaves what is being typed
    // open, taking the keys again; false.
    bool ClickBesidePaper() const;
    // Takes the typed text off the page: the pixels under it go back.
    void EraseDrawnText();
    // The area typed on is painted again from the song.
    void InvalidateDrawnText();
    // Once an object is filed (or not), the page shows the song in place of
    // the text drawn while typing.
    void ShowFiledInPlaceOfTyped();
    [[nodiscard]] IPageWindow* Page() const;

    std::shared_ptr<LyricImpl> m_edited;
    std::string m_text;
    bool m_editing{false};

private:
    // Where the typed text stands relative to the marker, in page units.
    [[nodiscard]] geom::Rect<int> TextBox() const;
    void DrawText();
    // Stores the syllable and starts the next one at the marker's new place.
    void NextSyllable(bool forwards);

    geom::Rect<int> m_drawnBox{};
    SavedBackground m_textBackground;
    bool m_drawn{false};
};

} // namespace qs
