#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/displayobjecttype.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/rulemarktype.h"
#include "qscore/context/imusictool.h"
#include "qscore/tools/savedbackground.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class INotifier;
class IDisplayable;
class IQSContext;
class IPersistable;
class ISong;
class Track;
struct PageViewState;

// What every editing tool shares: its cursor, the object it places or drags
// and the display object that draws it, the pixels kept under a drag image,
// the ledger lines of a note dragged off its stave, the note player and the
// warning function. Mouse operations do nothing here; each tool takes the
// ones it needs.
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
    // Sizes the store of the pixels under the drag object's image for the
    // current zoom.
    void SaveBackground() override;

    [[nodiscard]] bool HasDragObject() const override { return m_dragObject != nullptr; }
    [[nodiscard]] bool IsDragObjectNote() const override;
    [[nodiscard]] std::shared_ptr<MusicObjectImpl> GetDragObject() const { return m_dragObject; }
    [[nodiscard]] std::shared_ptr<IDisplayable> GetDragDisplayObject() const { return m_dragDisplayObject; }

    [[nodiscard]] std::shared_ptr<platform::IMidiOutput> GetMidiOutHandle() const override { return m_midiOutHandle; }
    void SetMidiOutHandle(std::shared_ptr<platform::IMidiOutput> output) override;
    void CloseMidiOutHandle() override;

    void OnPageScroll(const std::string& text) override;
    void UpdateUserCursor(const SignalType& /*signal*/) override {}
    void SetTextPosition(const geom::Point<int>& /*point*/) override {}
    void OnChar(const std::string& /*text*/) override {}

    [[nodiscard]] bool AreLedgerLinesShown() const { return m_ledgerShown; }
    // Signed number of ledger lines on the page: above the stave when positive.
    [[nodiscard]] int LedgerLineCount() const { return m_ledgerCount; }

protected:
    // The cursor MakeCursor gives this tool.
    [[nodiscard]] virtual ToolCursor CursorKind() const { return ToolCursor::Cross; }
    [[nodiscard]] IQSContext* Context() const { return m_context; }
    [[nodiscard]] INotifier* Notifier() const { return m_notifier; }
    [[nodiscard]] const WarningFunction& Warning() const { return m_warning; }
    [[nodiscard]] std::shared_ptr<ISong> Song() const;
    // The page's view state (the current position); null without a context.
    [[nodiscard]] PageViewState* ViewState() const;
    // The track a placed object goes on: the current one, else the song's
    // first, so that a save keeps it; none in a song without tracks.
    [[nodiscard]] std::shared_ptr<Track> TrackToPlaceOn() const;
    // Notes, connectors and texts reach the song file only through their
    // track; signatures, clefs and song-wide marks need none.
    [[nodiscard]] static bool IsKeptByTrack(const IPersistable& object);
    // The point (page units) lies on the paper, not on the grey beside it,
    // which is no place in the score whatever line is nearest to it.
    [[nodiscard]] bool IsOnPaper(geom::Point<int> point) const;

    // The mouse point snapped to the page's rule marks of the given kinds and
    // to a staff step of the stave near it, with its score position.
    [[nodiscard]] std::tuple<geom::Point<int>, ScoreCoord> SnapPoint(platform::Dc& dc, geom::Point<int> point,
                                                                     const std::vector<RuleMarkType>& types,
                                                                     const std::shared_ptr<Stave>& stave) const;
    // The rule marks an object may snap to; ruler divisions without an object.
    [[nodiscard]] static std::vector<RuleMarkType> SnapTypesOf(const MusicObjectImpl* object);
    // Makes the snapped position the page's current position when it differs.
    void SetCurrentPosition(const ScoreCoord& coord) const;
    // Shows at once what the tool drew or took off the page: a message or a
    // dialog that comes next must not show a line or band already erased.
    void ShowPageNow() const;
    // The square around the point in which objects are hit: the setting
    // "Preferences.PickArea" is half its side in device pixels.
    [[nodiscard]] geom::Rect<int> PickArea(platform::Dc& dc, geom::Point<int> point) const;
    // "Preferences.MouseMoveTolerance" in page units.
    [[nodiscard]] int MoveTolerance(platform::Dc& dc) const;
    // Device pixels to page units, as the x distance between their images.
    [[nodiscard]] static int PixelsToLogical(platform::Dc& dc, int pixels);

    // Opens the note player for a dragged note when sounding dragged notes is
    // on and none is open, unless a recording holds the MIDI devices.
    void OpenNotePlayerForNote();
    // Sounds the note on the note player at the snapped position.
    void SoundNote(const ScoreCoord& coord) const;

    // The drag image of a note-like object covers saved pixels; the pixels
    // under it are saved before it is drawn at the cursor and put back to
    // take it away. They are taken where the kind draws its image, which for
    // some kinds is not the snapped point: pixels kept elsewhere would leave
    // part of the image on the page.
    void SaveUnderImage(platform::Dc& dc, const CursorPos& cursor);
    void RestoreUnderImage(platform::Dc& dc);
    // The display object's own drag image at the cursor.
    void DrawDisplayObjectImage(platform::Dc& dc, const CursorPos& cursor) const;

    // Ledger lines above or below the stave for a dragged note; drawn not-XOR
    // so that drawing them again takes them away.
    void ShowLedgerLines(platform::Dc& dc, const CursorPos& cursor);
    void HideLedgerLines(platform::Dc& dc);
    // Marks the ledger lines as shown with none drawn, so that the first
    // removal of an image draws none.
    void MarkLedgerLinesShown();

    std::shared_ptr<MusicObjectImpl> m_dragObject;
    std::shared_ptr<IDisplayable> m_dragDisplayObject;
    DisplayObjectType m_dragPart{};
    SavedBackground m_savedBackground;
    double m_savedZoom{0.0};
    geom::Point<int> m_downPos{};
    CursorPos m_cursorPos;

private:
    void DrawLedgerLines(platform::Dc& dc, geom::Point<int> point, int count);

    IQSContext* m_context;
    INotifier* m_notifier;
    WarningFunction m_warning;
    ToolCursor m_cursor{ToolCursor::Cross};
    std::shared_ptr<platform::IMidiOutput> m_midiOutHandle;
    geom::Point<int> m_ledgerPos{};
    ScoreCoord m_ledgerCoord;
    int m_ledgerCount{0};
    bool m_ledgerShown{false};
};

} // namespace qs
