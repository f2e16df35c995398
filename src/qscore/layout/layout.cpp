#include "qscore/layout/layout.h"

#include <algorithm>

#include "qscleancore/inotifier.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveshown.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

bool Holds(const Ruler& ruler, Tick tick) { return ruler.GetStartTick() <= tick && tick < ruler.GetEndTick(); }

const StaveVector& SongStaves(const IQSContext* context)
{
    static const StaveVector kNone;
    const auto song = context != nullptr ? context->GetSong() : nullptr;
    return song ? song->GetStaves() : kNone;
}

// -1 when the stave is empty or not the song's.
int IndexOf(const StaveVector& staves, const std::shared_ptr<Stave>& stave)
{
    if (!stave) return -1;
    auto found = std::find(staves.begin(), staves.end(), stave);
    return found == staves.end() ? -1 : static_cast<int>(found - staves.begin());
}

int NumberOr0(const std::shared_ptr<Stave>& stave) { return stave ? stave->GetNumber() : 0; }

} // namespace

Layout::Layout(IQSContext* context, INotifier* notifier) : m_context(context), m_notifier(notifier) {}

void Layout::ClearRulers()
{
    SetCurrentRuler(nullptr);
    m_rulerCount = 0;
    m_rulers.clear();
}

void Layout::InsertRuler(const std::shared_ptr<Ruler>& ruler)
{
    auto at = std::upper_bound(m_rulers.begin(), m_rulers.end(), ruler->GetStartTick(),
                               [](Tick tick, const std::shared_ptr<Ruler>& r) { return tick < r->GetStartTick(); });
    m_rulers.insert(at, ruler);
    ++m_rulerCount;
}

void Layout::SetCurrentRuler(const std::shared_ptr<Ruler>& ruler)
{
    if (ruler == m_currentRuler) {
        return;
    }
    m_currentRuler = ruler;
    if (m_notifier != nullptr) {
        m_notifier->Notify(std::string{"Current.Ruler"}, std::string{});
    }
}

void Layout::SetCurrentRulerFromTick(Tick tick)
{
    if (m_rulerCount == 0 || (m_currentRuler && Holds(*m_currentRuler, tick))) {
        return;
    }
    if (auto ruler = GetRulerForTick(tick)) {
        SetCurrentRuler(ruler);
    }
}

std::shared_ptr<Ruler> Layout::GetRulerForTick(Tick tick) const
{
    auto found = std::find_if(m_rulers.begin(), m_rulers.end(), [&](const auto& r) { return Holds(*r, tick); });
    return found != m_rulers.end() ? *found : nullptr;
}

int Layout::GetRulerTopForTick(Tick tick) const
{
    auto ruler = GetRulerForTick(tick);
    return ruler ? ruler->GetTopY() : -1;
}

std::expected<int, Error> Layout::GetXPosForTick(Tick tick, RuleMarkType type) const
{
    auto ruler = GetRulerForTick(tick);
    if (!ruler) {
        return std::unexpected(Error{1, "expected ruler, but got nullptr"});
    }
    return ruler->GetXPos(tick, type);
}

int Layout::LineGap() const { return m_context != nullptr ? m_context->GetLineGap() : 0; }

Layout::StaveNumbers Layout::CurrentStaveNumbers() const
{
    // A missing end of the range counts as no stave at all, so a line whose
    // staves have gone shows none instead of a made-up range.
    return {NumberOr0(m_currentRuler->GetFirstStave()), NumberOr0(m_currentRuler->GetLastStave())};
}

bool Layout::IsShownInCurrent(OutputDeviceType device, const Stave& stave) const
{
    const StaveNumbers range = CurrentStaveNumbers();
    return range.first <= stave.GetNumber() && stave.GetNumber() <= range.last && IsStaveShown(stave, device);
}

std::shared_ptr<Stave> Layout::GetNextStaveInRuler(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const
{
    if (!m_currentRuler) return nullptr;
    const StaveVector& staves = SongStaves(m_context);
    for (std::size_t i = static_cast<std::size_t>(IndexOf(staves, stave) + 1); i < staves.size(); ++i) {
        if (staves[i] && IsShownInCurrent(device, *staves[i])) return staves[i];
    }
    return nullptr;
}

std::shared_ptr<Stave> Layout::GetPreviousStaveInRuler(OutputDeviceType device,
                                                       const std::shared_ptr<Stave>& stave) const
{
    if (!m_currentRuler) return nullptr;
    const StaveVector& staves = SongStaves(m_context);
    for (int i = IndexOf(staves, stave) - 1; i >= 0; --i) {
        const auto& candidate = staves[static_cast<std::size_t>(i)];
        if (candidate && IsShownInCurrent(device, *candidate)) return candidate;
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
    return (stave->GetScreenOffset() + g * stave->GetSpaceAbove()) -
           (previous->GetScreenOffset() + g * previous->GetSpaceAbove());
}

std::shared_ptr<Stave> Layout::NearestStaveToY(int y) const
{
    const int top = m_currentRuler && m_rulerCount > 0 ? m_currentRuler->GetTopY() : -1;
    const int g = LineGap();
    std::shared_ptr<Stave> nearest;
    long long best = 0;
    for (const auto& stave : SongStaves(m_context)) {
        if (!stave) continue;
        const long long centre =
            top + stave->GetScreenOffset() + g * (stave->GetSpaceAbove() + stave->GetSpaceBelow() + 4) / 2;
        const long long distance = centre > y ? centre - y : y - centre;
        if (!nearest || distance < best) {
            nearest = stave;
            best = distance;
        }
    }
    return nearest;
}

std::string Layout::ToString() const
{
    std::string text;
    for (const auto& ruler : m_rulers) {
        if (!text.empty()) text += ", ";
        text += FormatRuler(*ruler);
    }
    return text;
}

} // namespace qs
