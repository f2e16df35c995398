/*
 * Maps ticks to x and pitches to y on one line of music, and back. AddRuleMark keeps the marks
 * sorted by x, but the tick searches count on tick order too, so a change to the marks must
 * preserve both. Horizontal lookups find the marks around a point and choose or interpolate
 * between them; vertical ones start from the stave's middle and count half a line gap per pitch
 * step. The staves are held weakly, so lookups lock them first and must cope with their being
 * gone.
 */
#include "qscore/layout/ruler.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavegeometry.h"
#include "qscore/layout/staveshown.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// lower_bound calls its comparison with the mark first and upper_bound with the value first, hence
// a pair for each key.
bool ByTick(const RuleMark& mark, Tick tick) { return mark.tick < tick; }
bool TickBefore(Tick tick, const RuleMark& mark) { return tick < mark.tick; }
bool ByX(const RuleMark& mark, int x) { return mark.x < x; }
bool XBefore(int x, const RuleMark& mark) { return x < mark.x; }

} // namespace

Ruler::Ruler(const Layout* layout, INotifier* notifier, int topY, int bottomY, const std::shared_ptr<Stave>& firstStave,
             const std::shared_ptr<Stave>& lastStave)
    : m_layout(layout),
      m_notifier(notifier),
      m_firstStave(firstStave),
      m_lastStave(lastStave),
      m_topY(topY),
      m_bottomY(bottomY)
{}

void Ruler::AddRuleMark(const RuleMark& mark)
{
    m_marks.insert(std::upper_bound(m_marks.begin(), m_marks.end(), mark.x, XBefore), mark);
}

void Ruler::TruncateAfterBar(Tick tick)
{
    // Other marks may share the bar line's tick, so the search goes on by type; if no bar line
    // follows, nothing is dropped.
    auto from = std::lower_bound(m_marks.begin(), m_marks.end(), tick, ByTick);
    auto bar = std::find_if(from, m_marks.end(), [](const RuleMark& m) { return m.type == RuleMarkType::Bar; });
    if (bar != m_marks.end()) {
        m_marks.erase(std::next(bar), m_marks.end());
    }
}

void Ruler::Stretch(int rightX)
{
    // Marks that share one x have no width to scale, and the ratio would divide by zero.
    if (m_marks.empty() || m_marks.front().x == m_marks.back().x) {
        return;
    }
    const int firstX = m_marks.front().x;
    // With marks at 100, 150 and 300 and rightX 500 the ratio is 400 / 200 = 2, so they move to
    // 100, 200 and 500.
    const float ratio = static_cast<float>(rightX - firstX) / static_cast<float>(m_marks.back().x - firstX);
    for (RuleMark& mark : m_marks) {
        mark.x = firstX + TruncateToInt(static_cast<double>(ratio) * static_cast<double>(mark.x - firstX));
    }
}

std::expected<int, Error> Ruler::GetXPos(Tick tick, RuleMarkType type) const
{
    // Other types need a mark of exactly this type and tick; AtTick and AfterSigns work from the
    // marks around the tick.
    if (type != RuleMarkType::AtTick && type != RuleMarkType::AfterSigns) {
        auto found = std::find_if(m_marks.begin(), m_marks.end(),
                                  [&](const RuleMark& m) { return m.type == type && m.tick == tick; });
        if (found == m_marks.end()) {
            return ErrorResult("could not find ruleMark");
        }
        return found->x;
    }
    // The mark before upper is the last at or before the tick, and right is the first at or after
    // it. A tick outside the marks lacks one of the two and fails.
    auto upper = std::upper_bound(m_marks.begin(), m_marks.end(), tick, TickBefore);
    auto right = std::lower_bound(m_marks.begin(), m_marks.end(), tick, ByTick);
    if (upper == m_marks.begin() || right == m_marks.end()) {
        return ErrorResult("lowRuleMark not valid");
    }
    const RuleMark& left = *std::prev(upper);
    // The tick has marks of its own, left being the last of them and right the first: AtTick takes
    // the x ahead of the signs, AfterSigns the x past them.
    if (left.tick == right->tick) {
        return type == RuleMarkType::AfterSigns ? std::max(left.x, right->x) : std::min(left.x, right->x);
    }
    // Between tick 0 at x 100 and tick 96 at x 148, tick 24 gives 100 + 0.25 * 48 = 112.
    const double fraction = static_cast<double>(tick - left.tick) / static_cast<double>(right->tick - left.tick);
    return left.x + TruncateToInt(fraction * static_cast<double>(right->x - left.x));
}

int Ruler::EdgeX(Tick tick) const
{
    auto x = GetXPos(tick, RuleMarkType::AtTick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return 0;
    }
    return *x;
}

int Ruler::GetLeftXPos() const { return EdgeX(m_startTick); }

int Ruler::GetRightXPos() const { return EdgeX(m_endTick); }

Tick Ruler::CurrentLineEndTick() const
{
    const auto current = m_layout != nullptr ? m_layout->GetCurrentRuler() : nullptr;
    return current ? current->GetEndTick() : -1;
}

Tick Ruler::TickForX(int x, Snap snap) const
{
    if (m_marks.empty()) {
        return -1;
    }
    auto found = std::lower_bound(m_marks.begin(), m_marks.end(), x, ByX);
    if (found == m_marks.end()) {
        return m_marks.back().tick - 1;
    }
    if (found == m_marks.begin()) {
        return found->tick;
    }
    const RuleMark& left = *std::prev(found);
    const RuleMark& right = *found;
    Tick tick = 0;
    if (snap == Snap::On) {
        // A point halfway goes right, so 15 between marks at 10 and 20 snaps to 20, but a right
        // mark on the current line's end tick yields to the left one.
        const bool nearerLeft = x - left.x < right.x - x || right.tick == CurrentLineEndTick();
        tick = nearerLeft ? left.tick : right.tick;
    } else {
        const double ratio =
            right.x == left.x ? 0.0 : static_cast<double>(x - left.x) / static_cast<double>(right.x - left.x);
        tick = left.tick + TruncateToInt(static_cast<double>(right.tick - left.tick) * ratio);
    }
    // The end tick is where the next line starts, so it is pulled back by one.
    return tick == m_endTick ? tick - 1 : tick;
}

std::expected<RuleMark, Error> Ruler::NearestMark(int x, const std::vector<RuleMarkType>& allowed) const
{
    if (m_marks.empty()) {
        return ErrorResult("m_list expected to have values");
    }
    const RuleMark* before = nullptr;
    for (const RuleMark& mark : m_marks) {
        if (std::find(allowed.begin(), allowed.end(), mark.type) == allowed.end()) {
            continue;
        }
        // Marks run in x order, so this one and the last allowed one before it are the only
        // candidates; a tie goes to this one.
        if (mark.x >= x) {
            return before != nullptr && x - before->x < mark.x - x ? *before : mark;
        }
        before = &mark;
    }
    if (before == nullptr) {
        return ErrorResult("filteredMarks expected to have values");
    }
    return *before;
}

bool Ruler::ContainsStave(const std::shared_ptr<Stave>& stave) const
{
    const auto first = m_firstStave.lock();
    const auto last = m_lastStave.lock();
    return stave && first && last && first->GetNumber() <= stave->GetNumber() &&
           stave->GetNumber() <= last->GetNumber();
}

int Ruler::LineGap() const { return m_layout != nullptr ? m_layout->LineGap() : 0; }

int Ruler::PitchOffsetY(const Stave& stave, NotePitch pitch, int midCOffset) const
{
    // Higher pitches have smaller y: with a gap of 8, pitch 37 lies 8 above pitch 35. The clef's
    // shift is rounded on its own, and YToNotePitch must round it the same way for the shift to
    // cancel out.
    const double gap = LineGap();
    return RoundHalfAwayFromZero(gap * (35 - pitch) * 0.5 + StaveMiddleOffset(stave, LineGap()) +
                                 RoundHalfAwayFromZero(gap * midCOffset * 0.5));
}

std::expected<int, Error> Ruler::GetPitchY(const std::shared_ptr<Stave>& stave, NotePitch pitch, Tick tick) const
{
    if (!ContainsStave(stave)) {
        return ErrorResult(fmt::format("Stave {} not included in test set", stave ? stave->GetName() : ""));
    }
    const auto midCOffset = stave->MidCOffsetAt(tick);
    if (!midCOffset) {
        return std::unexpected(midCOffset.error());
    }
    return PitchOffsetY(*stave, pitch, *midCOffset);
}

int Ruler::GetTreblePitchY(const std::shared_ptr<Stave>& stave, NotePitch pitch) const
{
    if (!ContainsStave(stave)) {
        return -1;
    }
    return m_topY + PitchOffsetY(*stave, pitch, MidCOffsetForClef(ClefType::Treble));
}

int Ruler::GetStaveY(const std::shared_ptr<Stave>& stave, NotePitch pitch, Tick tick) const
{
    const auto y = GetPitchY(stave, pitch, tick);
    return y ? m_topY + *y : -1;
}

std::expected<NotePitch, Error> Ruler::YToNotePitch(const std::shared_ptr<Stave>& stave, int y, Tick tick) const
{
    // Pitches below 5 have no place the editing tools can show or play, so a
    // point far below the stave reads as the lowest pitch they handle.
    constexpr NotePitch kLowestPitch = 5;
    if (!stave) {
        return ErrorResult("Stave  not included in test set");
    }
    const auto midCOffset = stave->MidCOffsetAt(tick);
    if (!midCOffset) {
        return std::unexpected(midCOffset.error());
    }
    const int gap = LineGap();
    const double step = gap > 0 ? gap : 1;
    const int middle = m_topY + StaveMiddleOffset(*stave, gap);
    // Solves PitchOffsetY for the pitch: with a gap of 8, a y 8 above the place of pitch 35 gives
    // 2 * 8 / 8 + 35 = 37. A y between two places rounds to the nearer.
    const int pitch =
        RoundHalfAwayFromZero(2.0 * (RoundHalfAwayFromZero(*midCOffset * gap * 0.5) + middle - y) / step + 35);
    return std::max(pitch, kLowestPitch);
}

std::expected<NotePitch, Error> Ruler::GetStavePitchY(const std::shared_ptr<Stave>& stave, Tick tick,
                                                      NotePitch pitch) const
{
    return YToNotePitch(stave, GetStaveY(stave, pitch, tick), tick);
}

bool Ruler::IsYOnStave(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const
{
    if (!ContainsStave(stave) || !IsStaveShown(*stave, device)) {
        return false;
    }
    const int gap = LineGap();
    const auto previous = m_layout != nullptr ? m_layout->GetPreviousStaveInRuler(device, stave) : nullptr;
    const auto next = m_layout != nullptr ? m_layout->GetNextStaveInRuler(device, stave) : nullptr;
    const int top = m_topY + stave->GetScreenOffset();
    // The band grows by the neighbours' space, not the stave's own; a side without a neighbour
    // stays as it is, and both edges count as on the stave.
    const int upper = top - (previous ? gap * previous->GetSpaceBelow() : 0);
    const int lower = top + StaveBandHeight(*stave, gap) + (next ? gap * next->GetSpaceAbove() : 0);
    return upper <= y && y <= lower;
}

std::shared_ptr<Stave> Ruler::NearestStave(OutputDeviceType device, int y) const
{
    const auto first = m_firstStave.lock();
    const auto last = m_lastStave.lock();
    if (!first || !last || m_layout == nullptr) {
        return nullptr;
    }
    const int from = first->GetNumber();
    const int to = last->GetNumber();
    // The layout offers the staves of the whole song, so the filter keeps to this line's range of
    // stave numbers.
    return NearestStaveByCentre(m_layout->SongStaves(), m_topY, LineGap(), y, [&](const Stave& stave) {
        return from <= stave.GetNumber() && stave.GetNumber() <= to && IsStaveShown(stave, device);
    });
}

std::string FormatRuler(const Ruler& ruler)
{
    return fmt::format("tick {}, {} y {}, {}", ruler.GetStartTick(), ruler.GetEndTick(), ruler.GetTopY(),
                       ruler.GetBottomY());
}

} // namespace qs
