#include "qscore/layout/layout.h"

#include <algorithm>

#include "qscleancore/inotifier.h"
#include "qscore/layout/ruler.h"

namespace qs {

namespace {

bool Holds(const Ruler& ruler, Tick tick) { return ruler.GetStartTick() <= tick && tick < ruler.GetEndTick(); }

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
