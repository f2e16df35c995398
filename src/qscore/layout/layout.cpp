/*
 * Turns ticks and pitches into places on the laid-out page, and page points back into staves,
 * ticks and pitches. Forward questions find the line holding a tick and add stave offsets to its
 * top; backward ones start at the current line and search the others if y lies outside it. The
 * lines belong to the song they were taken for, so public reads of them check HoldsLines first and
 * answer as an empty page once another song is shown. Stale lines are dropped later, by the next
 * clear, insert or frame change.
 */
#include "qscore/layout/layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavegeometry.h"
#include "qscore/layout/staveshown.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

bool Holds(const Ruler& ruler, Tick tick) { return ruler.GetStartTick() <= tick && tick < ruler.GetEndTick(); }

// -1 when the stave is empty or not the song's.
int IndexOf(const StaveVector& staves, const std::shared_ptr<Stave>& stave)
{
    if (!stave) return -1;
    auto found = std::find(staves.begin(), staves.end(), stave);
    return found == staves.end() ? -1 : static_cast<int>(found - staves.begin());
}

} // namespace

Layout::Layout(const IPageGeometry* geometry, const ICurrentSong* song, INotifier* notifier, const SongsShown* shown)
    : m_geometry(geometry),
      m_song(song),
      m_notifier(notifier),
      m_laidOutFor(shown)
{}

bool Layout::HoldsLines() const
{
    // A layout with nothing laid out asks nothing of the song.
    if (m_rulers.empty() && !m_currentRuler && !m_linesFrame) return true;
    // With lines, a current line or a frame held, the answer depends on whether another song was
    // shown since the last Take.
    return m_laidOutFor.IsCurrent();
}

void Layout::DropLinesOfAnotherSong()
{
    if (!HoldsLines()) ClearRulers();
}

int Layout::GetRulerCount() const { return HoldsLines() ? m_rulerCount : 0; }

const Layout::Rulers& Layout::GetRulers() const
{
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const Rulers kNone;
    return HoldsLines() ? m_rulers : kNone;
}

const std::optional<LinesFrame>& Layout::GetLinesFrame() const
{
    static const std::optional<LinesFrame> kNone;
    return HoldsLines() ? m_linesFrame : kNone;
}

void Layout::SetLinesFrame(const LinesFrame& frame)
{
    // The drop has to come before Take: once Take has run, the old song's lines would count as the
    // current song's and stay on the page.
    DropLinesOfAnotherSong();
    m_linesFrame = frame;
    m_laidOutFor.Take();
}

std::shared_ptr<Ruler> Layout::GetCurrentRuler() const { return HoldsLines() ? m_currentRuler : nullptr; }

void Layout::ClearRulers() { ClearRulersFrom(0); }

void Layout::ClearRulersFrom(std::size_t first)
{
    // An index chosen for the current song means nothing among another song's lines, so none of
    // those is kept.
    if (!HoldsLines()) first = 0;
    SetCurrentRuler(nullptr);
    // Lines that stay were laid out within the frame, so it goes only when all of them go.
    if (first == 0) m_linesFrame.reset();
    // Without this check an index past the end would make resize grow the list with null rulers,
    // which the searches dereference.
    if (first < m_rulers.size()) m_rulers.resize(first);
    m_rulerCount = static_cast<int>(m_rulers.size());
}

void Layout::InsertRuler(const std::shared_ptr<Ruler>& ruler)
{
    DropLinesOfAnotherSong();
    m_laidOutFor.Take();
    // upper_bound keeps the list in start order and puts equal starts last: with starts 0, 480 and
    // 960, a new 480 goes in at index 2.
    auto at = std::upper_bound(m_rulers.begin(), m_rulers.end(), ruler->GetStartTick(),
                               [](Tick tick, const std::shared_ptr<Ruler>& r) { return tick < r->GetStartTick(); });
    m_rulers.insert(at, ruler);
    ++m_rulerCount;
}

void Layout::SetCurrentRuler(const std::shared_ptr<Ruler>& ruler)
{
    // Setting the same line again is silent, so listeners hear only real changes.
    if (ruler == m_currentRuler) {
        return;
    }
    // Stored before the notice goes out, so a listener that asks for the current line gets the new
    // one.
    m_currentRuler = ruler;
    if (m_notifier != nullptr) {
        m_notifier->Notify(std::string{"Current.Ruler"}, std::string{});
    }
}

void Layout::SetCurrentRulerFromTick(Tick tick)
{
    // While the current line still holds the tick there is no search and no notice.
    if (m_rulerCount == 0 || !HoldsLines() || (m_currentRuler && Holds(*m_currentRuler, tick))) {
        return;
    }
    if (auto ruler = FindRulerForTick(tick)) {
        SetCurrentRuler(ruler);
    }
}

std::shared_ptr<Ruler> Layout::GetRulerForTick(Tick tick) const
{
    return HoldsLines() ? FindRulerForTick(tick) : nullptr;
}

const Ruler* Layout::RulerForTick(Tick tick) const
{
    // The pointer is borrowed from the list and lasts only until the line is dropped; take
    // GetRulerForTick to hold on to a line.
    if (!HoldsLines()) return nullptr;
    const auto found = FindLineHolding(tick);
    return found != m_rulers.end() ? found->get() : nullptr;
}

std::shared_ptr<Ruler> Layout::FindRulerForTick(Tick tick) const
{
    const auto found = FindLineHolding(tick);
    return found != m_rulers.end() ? *found : nullptr;
}

// Does not check whose song the lines are, so callers ask HoldsLines first. Where several lines
// hold the tick, the first in start order wins.
Layout::Rulers::const_iterator Layout::FindLineHolding(Tick tick) const
{
    return std::find_if(m_rulers.begin(), m_rulers.end(), [&](const auto& r) { return Holds(*r, tick); });
}

int Layout::GetRulerTopForTick(Tick tick) const
{
    const Ruler* ruler = RulerForTick(tick);
    return ruler ? ruler->GetTopY() : -1;
}

std::expected<int, Error> Layout::GetXPosForTick(Tick tick, RuleMarkType type) const
{
    const Ruler* ruler = RulerForTick(tick);
    if (!ruler) {
        return ErrorResult("expected ruler, but got nullptr");
    }
    return ruler->GetXPos(tick, type);
}

int Layout::LineGap() const { return m_geometry != nullptr ? m_geometry->GetLineGap() : 0; }

const StaveVector& Layout::SongStaves() const
{
    static const StaveVector kNone;
    // The returned list belongs to the song, and the share taken here ends on return. Use the
    // reference at once and do not keep it across a change of song.
    const auto song = m_song != nullptr ? m_song->GetSong() : nullptr;
    return song ? song->GetStaves() : kNone;
}

Layout::StaveNumbers Layout::CurrentStaveNumbers() const
{
    return {Stave::NumberOr0(m_currentRuler->GetFirstStave()), Stave::NumberOr0(m_currentRuler->GetLastStave())};
}

bool Layout::IsShownIn(const StaveNumbers& range, OutputDeviceType device, const Stave& stave)
{
    // Both ends count, and the range is one of stave numbers, not of positions in the song's list.
    return range.first <= stave.GetNumber() && stave.GetNumber() <= range.last && IsStaveShown(stave, device);
}

std::shared_ptr<Stave> Layout::GetNextStaveInRuler(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const
{
    if (!m_currentRuler || !HoldsLines()) return nullptr;
    const StaveNumbers range = CurrentStaveNumbers();
    const StaveVector& staves = SongStaves();
    // IndexOf gives -1 for an empty or unknown stave, so the search then begins at index 0. Empty
    // entries in the list are passed over.
    for (std::size_t i = static_cast<std::size_t>(IndexOf(staves, stave) + 1); i < staves.size(); ++i) {
        if (staves[i] && IsShownIn(range, device, *staves[i])) return staves[i];
    }
    return nullptr;
}

std::shared_ptr<Stave> Layout::GetPreviousStaveInRuler(OutputDeviceType device,
                                                       const std::shared_ptr<Stave>& stave) const
{
    if (!m_currentRuler || !HoldsLines()) return nullptr;
    // Looking upwards, a line whose last stave has gone reaches as far as the
    // page has lines.
    StaveNumbers range = CurrentStaveNumbers();
    if (!m_currentRuler->GetLastStave()) range.last = m_rulerCount;
    const StaveVector& staves = SongStaves();
    // The index is signed because it starts at -1 for the first stave and at -2 for an unknown
    // one; either way the loop is skipped and nothing is found.
    for (int i = IndexOf(staves, stave) - 1; i >= 0; --i) {
        const auto& candidate = staves[static_cast<std::size_t>(i)];
        if (candidate && IsShownIn(range, device, *candidate)) return candidate;
    }
    return nullptr;
}

bool Layout::HasStaveInRuler(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const
{
    return GetPreviousStaveInRuler(device, stave) != nullptr;
}

int Layout::GetStaveOffset(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const
{
    const auto previous = GetPreviousStaveInRuler(device, stave);
    if (!previous) return 0;
    const int g = LineGap();
    // Compares the top lines of the two staves, as the two gaps from there to the middle line
    // cancel out. With a gap of 8, offset 100 and space 3 give 124, the previous stave's 0 and 5
    // give 40, and the result is 84.
    return (stave->GetScreenOffset() + g * stave->GetSpaceAbove()) -
           (previous->GetScreenOffset() + g * previous->GetSpaceAbove());
}

std::shared_ptr<Stave> Layout::NearestStaveToY(OutputDeviceType device, int y) const
{
    return NearestStaveByCentre(SongStaves(), CurrentTop(), LineGap(), y,
                                [device](const Stave& stave) { return IsStaveShown(stave, device); });
}

int Layout::CurrentTop() const
{
    return m_currentRuler && m_rulerCount > 0 && HoldsLines() ? m_currentRuler->GetTopY() : -1;
}

int Layout::MiddleLineY(const Ruler& ruler, const Stave& stave) const
{
    return ruler.GetTopY() + StaveMiddleOffset(stave, LineGap());
}

std::expected<geom::Point<int>, Error> Layout::CalcPosition(OutputDeviceType device, Tick tick, NotePitch pitch,
                                                            const std::shared_ptr<Stave>& stave, bool useClef) const
{
    // The text reaches fmt as a variable, not a constant, so it must be marked as a runtime
    // format; its {} takes the method's name.
    auto fail = [](const char* text) { return ErrorResult(fmt::format(fmt::runtime(text), "CalcPosition")); };
    if (!stave) return fail("null stave passed to {}");
    if (m_rulerCount == 0 || !HoldsLines()) return fail("rulers don't exist in {}");
    const auto ruler = FindRulerForTick(tick);
    if (!ruler) return fail("cannot get ruler in {}");
    if ((device == OutputDeviceType::Screen || device == OutputDeviceType::Metafile) && !stave->IsVisible()) {
        return fail("request not expected when stave is hidden {}");
    }
    if (device == OutputDeviceType::Printer && !stave->IsPrintable()) {
        return fail("request not expected when printing and stave is not printable {}");
    }
    const auto x = ruler->GetXPos(tick, RuleMarkType::AfterSigns);
    if (!x) return std::unexpected(x.error());
    int y = 0;
    // Pitch -1 is a marker for the middle line and is caught before any clef is looked at.
    if (pitch == -1) {
        y = MiddleLineY(*ruler, *stave);
    } else {
        y = useClef ? ruler->GetStaveY(stave, pitch, tick) : ruler->GetTreblePitchY(stave, pitch);
    }
    // A negative coordinate is reported as an error, so a caller that gets a point can count on
    // both values being 0 or more.
    if (*x < 0 || y < 0) return fail("position x is less than zero or y iss less than zero");
    return geom::Point<int>{*x, y};
}

std::tuple<geom::Point<int>, ScoreCoord> Layout::GetAdjustedPosition(OutputDeviceType device, int staffSpace, Snap snap,
                                                                     const std::vector<RuleMarkType>& types,
                                                                     const std::shared_ptr<Stave>& stave,
                                                                     geom::Point<int> point) const
{
    if (m_rulerCount == 0 || !HoldsLines()) return {point, ScoreCoord{}};
    const auto [found, ruler] = FindStaveAndRulerAtY(device, stave, point.y);
    if (!found || !ruler) return {point, ScoreCoord{}};

    auto clamp = [&](int x) {
        // std::clamp is undefined when the upper bound is below the lower, so a line whose right
        // edge lies left of its left edge collapses to the left edge.
        return std::clamp(x, ruler->GetLeftXPos(), std::max(ruler->GetLeftXPos(), ruler->GetRightXPos()));
    };
    int x = point.x;
    if (snap == Snap::On) {
        const auto mark = ruler->NearestMark(x, types);
        if (mark) {
            x = mark->x;
        } else {
            // With no mark to snap to, the click still gets a place: x is only kept within the
            // line.
            QS_LOG(error) << mark.error().text;
            x = clamp(x);
        }
    } else {
        x = clamp(x);
    }
    const Tick tick = ruler->TickForX(x, snap);

    // A staff space of 0 would put every point on the middle line's step.
    const double space = staffSpace > 0 ? staffSpace : 1;
    const int middle = ruler->GetTopY() + found->GetScreenOffset() + staffSpace * (found->GetSpaceAbove() + 2);
    // Steps are half spaces counted upwards from the middle line. With a space of 10, middle 200
    // and y 183, 3.4 rounds to 3, y snaps to 185 and the pitch is 38.
    const int step = RoundHalfAwayFromZero((middle - point.y) * 2 / space);
    const int y = middle - RoundHalfAwayFromZero(staffSpace * step * 0.5);
    return {geom::Point<int>{x, y}, ScoreCoord{tick, ruler, found, step + 35}};
}

ClickPlacement Layout::PlacementAt(OutputDeviceType device, int staffSpace, Snap snap,
                                   const std::vector<RuleMarkType>& types, const std::shared_ptr<Stave>& stave,
                                   geom::Point<int> point, PitchType pitchType) const
{
    auto [snapped, coord] = GetAdjustedPosition(device, staffSpace, snap, types, stave, point);
    ClickPlacement placement = PlacementFor(coord, pitchType);
    // Set last, because PlacementFor builds a fresh placement that knows only the score position,
    // not the point.
    placement.snapped = snapped;
    return placement;
}

ClickPlacement Layout::PlacementFor(const ScoreCoord& coord, PitchType pitchType) const
{
    ClickPlacement placement{.snapped = {}, .coord = coord};
    if (!coord.isValid) return placement;
    // Settled before the stave is looked up, so it is filled in even when the stave has gone.
    placement.tickOnPage = RulerForTick(coord.tick) != nullptr;
    const auto found = coord.stave.lock();
    if (!found) return placement;
    const auto song = found->SongLink().lock();
    if (!song) {
        placement.pitch = ErrorResult(std::string(kSongLockFailure));
        return placement;
    }
    const auto clef = bl::StaveSignLookups::ClefTypeInForce(song->GetKeySigList(), coord.tick, found.get());
    if (!clef) {
        placement.pitch = std::unexpected(clef.error());
        return placement;
    }
    placement.pitch = PitchUtils::DisplayPitchToNotePitch(*clef, pitchType, coord.pitch);
    return placement;
}

std::pair<std::shared_ptr<Stave>, DisplayPitch>
Layout::YToDisplayPitch(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const
{
    const auto [found, ruler] = FindStaveAndRulerAtY(device, stave, y);
    if (!found || !ruler) return {nullptr, 0};
    // Being a double of at least 1, the gap keeps the fraction for rounding and never divides by
    // zero. With gap 8 and the middle line at 100, y 88 gives 3 steps, hence 38.
    const double gap = std::max(LineGap(), 1);
    return {found, RoundHalfAwayFromZero(2 * (MiddleLineY(*ruler, *found) - y) / gap) + 35};
}

int Layout::DisplayPitchToY(const std::shared_ptr<Ruler>& ruler, const std::weak_ptr<Stave>& stave,
                            DisplayPitch pitch) const
{
    const auto shared = stave.lock();
    if (!shared || !ruler) return 0;
    // The reverse of YToDisplayPitch: with gap 8 and the middle line at 100, pitch 38 lies 12
    // above it, at 88.
    return MiddleLineY(*ruler, *shared) - RoundHalfAwayFromZero(LineGap() * (pitch - 35) * 0.5);
}

std::pair<std::weak_ptr<Stave>, NotePitch> Layout::NotePitchAtY(const std::shared_ptr<Stave>& stave, ClefType clef,
                                                                int y, Tick tick) const
{
    const auto found = FindStaveForY(stave, y);
    if (!found || !m_currentRuler) return {std::weak_ptr<Stave>{}, 0};
    const int gap = LineGap();
    const double step = std::max(gap, 1);
    const int middle = CurrentTop() + StaveMiddleOffset(*found, gap);
    // The clef's offset counts half gaps and moves the y that reads as 35. With gap 8, middle 100
    // and offset 6, that y is 124, and y 120 reads as 36.
    const int midC = RoundHalfAwayFromZero(gap * found->MidCOffset(clef, tick) * 0.5);
    return {found, RoundHalfAwayFromZero(35 - 2 * (y - middle - midC) / step)};
}

std::pair<std::weak_ptr<Stave>, NotePitch> Layout::TreblePitchAtY(const std::shared_ptr<Stave>& stave, int y) const
{
    // Tick -1 reads the treble clef's offset without looking for a clef.
    return NotePitchAtY(stave, ClefType::Treble, y, -1);
}

std::pair<std::weak_ptr<Stave>, NotePitch> Layout::PositionForTextObject(OutputDeviceType device,
                                                                         const std::shared_ptr<Stave>& stave,
                                                                         ClefType clef, Tick tick, PitchType type,
                                                                         int y) const
{
    switch (type) {
    // Only this case uses the device; the other two find their stave through FindStaveForY, which
    // goes by what the screen shows.
    case PitchType::StavePosition: {
        const auto [found, pitch] = YToDisplayPitch(device, stave, y);
        return {found, pitch};
    }
    case PitchType::TrebleOffset:
        return TreblePitchAtY(stave, y);
    default:
        return NotePitchAtY(stave, clef, y, tick);
    }
}

int Layout::DisplayPitchToYForObject(const std::shared_ptr<Ruler>& ruler, PitchType type,
                                     const std::weak_ptr<Stave>& stave, DisplayPitch pitch, int offset) const
{
    // Without a line the offset itself is the y, as there is no top to add it to.
    if (type == PitchType::NotConverted) return ruler ? ruler->GetTopY() + offset : offset;
    return DisplayPitchToY(ruler, stave, pitch);
}

std::pair<std::shared_ptr<Stave>, std::shared_ptr<Ruler>>
Layout::FindStaveAndRulerAtY(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const
{
    if (!m_currentRuler || !HoldsLines()) return {nullptr, nullptr};
    // The given stave is tried first, then the rest of the current line, then the other lines in
    // order, so the current line wins wherever lines overlap.
    if (m_currentRuler->IsYOnStave(device, stave, y)) return {stave, m_currentRuler};
    auto within = [y](const Ruler& ruler) { return ruler.GetTopY() <= y && y <= ruler.GetBottomY(); };
    // The nearest stave may be empty even though the line is found, so callers test both halves of
    // the pair.
    if (within(*m_currentRuler)) return {m_currentRuler->NearestStave(device, y), m_currentRuler};
    for (const auto& ruler : m_rulers) {
        if (within(*ruler)) return {ruler->NearestStave(device, y), ruler};
    }
    return {nullptr, nullptr};
}

std::shared_ptr<Stave> Layout::FindStaveForY(const std::shared_ptr<Stave>& stave, int y) const
{
    if (!m_currentRuler || !HoldsLines()) return nullptr;
    auto chosen = stave;
    if (!chosen || !m_currentRuler->ContainsStave(chosen)) chosen = m_currentRuler->GetFirstStave();
    if (!chosen) return nullptr;
    constexpr auto kScreen = OutputDeviceType::Screen;
    // A stave hidden on the screen keeps the offset it was last laid out at,
    // where a shown stave may stand now.
    if (!IsStaveShown(*chosen, kScreen)) return NearestStaveToY(kScreen, y);
    const int gap = LineGap();
    int top = CurrentTop() + chosen->GetScreenOffset();
    int bottom = top + StaveBandHeight(*chosen, gap);
    const auto previous = GetPreviousStaveInRuler(kScreen, chosen);
    const auto next = GetNextStaveInRuler(kScreen, chosen);
    // The band widens by the neighbours' room. With gap 8 and a band from 100 to 180, a previous
    // space below of 2 and a next space above of 3 stretch it to 84 to 204.
    if (previous) top -= gap * previous->GetSpaceBelow();
    if (next) bottom += gap * next->GetSpaceAbove();
    // A side without a shown neighbour has no limit: any y above the topmost shown stave or below
    // the lowest still belongs to it.
    if ((previous && y < top) || (next && y > bottom)) return NearestStaveToY(kScreen, y);
    return chosen;
}

std::string Layout::ToString() const
{
    std::string text;
    // Read through GetRulers, so lines of another song give an empty text.
    for (const auto& ruler : GetRulers()) {
        if (!text.empty()) text += ", ";
        text += FormatRuler(*ruler);
    }
    return text;
}

} // namespace qs
