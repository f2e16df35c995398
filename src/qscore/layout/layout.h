#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/pitchtype.h"
#include "qscore/base/rulemarktype.h"
#include "qscore/base/scorecoord.h"
#include "qscore/base/snap.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/layout/laidoutsong.h"
#include "qscore/layout/linesframe.h"

namespace qs {

class ICurrentSong;
class INotifier;
class IPageGeometry;
class Ruler;
class Stave;

// The lines (rulers) of the page that is laid out, in order of their start
// ticks, and the line the user is working on. Whatever turns a tick into a
// place on the page, or a place back into a score position, asks here.
// Lines laid out for a song that is no longer the current one are not
// shown to anyone: the layout has no lines until the page is laid out for
// the song shown now.
class Layout {
public:
    using Rulers = std::vector<std::shared_ptr<Ruler>>;

    // The line gap is read from the page geometry as it stands at each
    // question, and the staves from the song current then; the lines hold
    // while the count of songs shown stays where it was when they were laid out.
    Layout(const IPageGeometry* geometry, const ICurrentSong* song, INotifier* notifier,
           const SongsShown* shown = nullptr);

    [[nodiscard]] int GetRulerCount() const;
    [[nodiscard]] const Rulers& GetRulers() const;

    // Drops every ruler of the page and the current one.
    void ClearRulers();
    // Drops the rulers from the index on, and the current one.
    void ClearRulersFrom(std::size_t first);
    // What the rulers were laid out within; none once they are cleared.
    [[nodiscard]] const std::optional<LinesFrame>& GetLinesFrame() const;
    void SetLinesFrame(const LinesFrame& frame);
    void ClearLinesFrame() { m_linesFrame.reset(); }
    // After every ruler that starts at the same tick or earlier.
    void InsertRuler(const std::shared_ptr<Ruler>& ruler);

    [[nodiscard]] std::shared_ptr<Ruler> GetCurrentRuler() const;
    // Announces "Current.Ruler" when the line changes.
    void SetCurrentRuler(const std::shared_ptr<Ruler>& ruler);
    // Keeps the current line when no line holds the tick.
    void SetCurrentRulerFromTick(Tick tick);

    [[nodiscard]] std::shared_ptr<Ruler> GetRulerForTick(Tick tick) const;
    // The same line without a share of it: the page build asks for the line of
    // every sign it places, and a share taken and dropped each time costs two
    // atomic counts on the line.
    [[nodiscard]] const Ruler* RulerForTick(Tick tick) const;
    // -1 when no line holds the tick.
    [[nodiscard]] int GetRulerTopForTick(Tick tick) const;
    [[nodiscard]] std::expected<int, Error> GetXPosForTick(Tick tick, RuleMarkType type) const;

    // Staves of the current line, in the song's order, shown on the device.
    // An empty or unknown stave starts the search at the song's first stave.
    [[nodiscard]] std::shared_ptr<Stave> GetNextStaveInRuler(OutputDeviceType device,
                                                             const std::shared_ptr<Stave>& stave) const;
    [[nodiscard]] std::shared_ptr<Stave> GetPreviousStaveInRuler(OutputDeviceType device,
                                                                 const std::shared_ptr<Stave>& stave) const;
    [[nodiscard]] bool HasStaveInRuler(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const;
    // Distance between the middle lines of the stave and the shown one above it.
    [[nodiscard]] int GetStaveOffset(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const;
    // The stave shown on the device whose band centre on the current line is
    // nearest; the earlier wins a tie.
    [[nodiscard]] std::shared_ptr<Stave> NearestStaveToY(OutputDeviceType device, int y) const;

    // The page point of a tick on a stave; pitch -1 asks for the middle line.
    // With useClef the pitch is read in the clef in force at the tick, else
    // in the treble clef.
    [[nodiscard]] std::expected<geom::Point<int>, Error> CalcPosition(OutputDeviceType device, Tick tick,
                                                                      NotePitch pitch,
                                                                      const std::shared_ptr<Stave>& stave,
                                                                      bool useClef) const;
    // Snaps a page point to the score: x to a mark of the allowed types (or
    // into the line with snapping off), y to a staff step counted with the
    // staff space given. Without a line or a stave under the point, the point
    // comes back as it was with an invalid position. The position's pitch is
    // a staff position (35 on the middle line).
    [[nodiscard]] std::tuple<geom::Point<int>, ScoreCoord>
    GetAdjustedPosition(OutputDeviceType device, int staffSpace, Snap snap, const std::vector<RuleMarkType>& types,
                        const std::shared_ptr<Stave>& stave, geom::Point<int> point) const;

    // A placing tool's click, snapped as GetAdjustedPosition snaps it, with
    // the pitch of its staff position for an object of the pitch type in the
    // clef in force on the stave at the tick: all a placement needs, asked once.
    [[nodiscard]] ClickPlacement PlacementAt(OutputDeviceType device, int staffSpace, Snap snap,
                                             const std::vector<RuleMarkType>& types,
                                             const std::shared_ptr<Stave>& stave, geom::Point<int> point,
                                             PitchType pitchType) const;
    // The same completed for a score position already found.
    [[nodiscard]] ClickPlacement PlacementFor(const ScoreCoord& coord, PitchType pitchType) const;

    // The stave at y and the staff position of y on it; empty and 0 when none.
    [[nodiscard]] std::pair<std::shared_ptr<Stave>, DisplayPitch>
    YToDisplayPitch(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const;
    // The y of a staff position on a stave of the line; 0 when the stave is gone.
    [[nodiscard]] int DisplayPitchToY(const std::shared_ptr<Ruler>& ruler, const std::weak_ptr<Stave>& stave,
                                      DisplayPitch pitch) const;
    // The stave near the given one at y, with the note pitch at y in the clef
    // given at the tick; an empty stave and 0 when none.
    [[nodiscard]] std::pair<std::weak_ptr<Stave>, NotePitch> NotePitchAtY(const std::shared_ptr<Stave>& stave,
                                                                          ClefType clef, int y, Tick tick) const;
    // The same counted in the treble clef.
    [[nodiscard]] std::pair<std::weak_ptr<Stave>, NotePitch> TreblePitchAtY(const std::shared_ptr<Stave>& stave,
                                                                            int y) const;
    // Chooses the conversion by the object's pitch type: staff position,
    // treble offset, or the clef given.
    [[nodiscard]] std::pair<std::weak_ptr<Stave>, NotePitch> PositionForTextObject(OutputDeviceType device,
                                                                                   const std::shared_ptr<Stave>& stave,
                                                                                   ClefType clef, Tick tick,
                                                                                   PitchType type, int y) const;
    // Objects that are not placed by pitch sit offset below the line's top.
    [[nodiscard]] int DisplayPitchToYForObject(const std::shared_ptr<Ruler>& ruler, PitchType type,
                                               const std::weak_ptr<Stave>& stave, DisplayPitch pitch, int offset) const;

    // The stave at y and its line: the given stave when y is on its band of
    // the current line, else the nearest stave of the line holding y; only
    // staves the device shows.
    [[nodiscard]] std::pair<std::shared_ptr<Stave>, std::shared_ptr<Ruler>>
    FindStaveAndRulerAtY(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const;
    // The given stave of the current line (or its first) unless it is hidden
    // on the screen or y lies beyond the room it shares with a shown
    // neighbour; then the nearest stave shown on the screen.
    [[nodiscard]] std::shared_ptr<Stave> FindStaveForY(const std::shared_ptr<Stave>& stave, int y) const;

    // The rulers' text forms joined with ", ".
    [[nodiscard]] std::string ToString() const;

    // 0 without a page geometry.
    [[nodiscard]] int LineGap() const;
    // None without a current song.
    [[nodiscard]] const std::vector<std::shared_ptr<Stave>>& SongStaves() const;
    [[nodiscard]] INotifier* GetNotifier() const { return m_notifier; }

private:
    struct StaveNumbers {
        int first{0};
        int last{0};
    };
    // Whether what is laid out belongs to the current song; nothing laid out does.
    [[nodiscard]] bool HoldsLines() const;
    // Lines of another song go before any of this one's are laid out.
    void DropLinesOfAnotherSong();
    [[nodiscard]] std::shared_ptr<Ruler> FindRulerForTick(Tick tick) const;
    [[nodiscard]] Rulers::const_iterator FindLineHolding(Tick tick) const;
    [[nodiscard]] StaveNumbers CurrentStaveNumbers() const;
    [[nodiscard]] static bool IsShownIn(const StaveNumbers& range, OutputDeviceType device, const Stave& stave);
    [[nodiscard]] int CurrentTop() const;
    [[nodiscard]] int MiddleLineY(const Ruler& ruler, const Stave& stave) const;

    const IPageGeometry* m_geometry;
    const ICurrentSong* m_song;
    INotifier* m_notifier;
    Rulers m_rulers;
    int m_rulerCount{0};
    std::shared_ptr<Ruler> m_currentRuler;
    std::optional<LinesFrame> m_linesFrame;
    LaidOutSong m_laidOutFor;
};

} // namespace qs
