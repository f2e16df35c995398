#include "qscore/layout/ruler.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"

namespace qs {

namespace {

bool ByTick(const RuleMark& mark, Tick tick) { return mark.tick < tick; }
bool TickBefore(Tick tick, const RuleMark& mark) { return tick < mark.tick; }
bool ByX(const RuleMark& mark, int x) { return mark.x < x; }
bool XBefore(int x, const RuleMark& mark) { return x < mark.x; }

Error RulerError(std::string text) { return Error{1, std::move(text)}; }

} // namespace

Ruler::Ruler(IQSContext* context, INotifier* notifier, int topY, int bottomY, const std::shared_ptr<Stave>& firstStave,
             const std::shared_ptr<Stave>& lastStave)
    : m_context(context), m_notifier(notifier), m_firstStave(firstStave), m_lastStave(lastStave), m_topY(topY),
      m_bottomY(bottomY)
{
}

void Ruler::AddRuleMark(const RuleMark& mark)
{
    m_marks.insert(std::upper_bound(m_marks.begin(), m_marks.end(), mark.x, XBefore), mark);
}

void Ruler::TruncateAfterBar(Tick tick)
{
    auto from = std::lower_bound(m_marks.begin(), m_marks.end(), tick, ByTick);
    auto bar = std::find_if(from, m_marks.end(), [](const RuleMark& m) { return m.type == RuleMarkType::Bar; });
    if (bar != m_marks.end()) {
        m_marks.erase(std::next(bar), m_marks.end());
    }
}

void Ruler::Stretch(int rightX)
{
    if (m_marks.empty() || m_marks.front().x == m_marks.back().x) {
        return;
    }
    const int firstX = m_marks.front().x;
    const float ratio = static_cast<float>(rightX - firstX) / static_cast<float>(m_marks.back().x - firstX);
    for (RuleMark& mark : m_marks) {
        mark.x = firstX + TruncateToInt(static_cast<double>(ratio) * static_cast<double>(mark.x - firstX));
    }
}

std::expected<int, Error> Ruler::GetXPos(Tick tick, RuleMarkType type) const
{
    if (type != RuleMarkType::AtTick && type != RuleMarkType::AfterSigns) {
        auto found = std::find_if(m_marks.begin(), m_marks.end(),
                                  [&](const RuleMark& m) { return m.type == type && m.tick == tick; });
        if (found == m_marks.end()) {
            return std::unexpected(RulerError("could not find ruleMark"));
        }
        return found->x;
    }
    auto upper = std::upper_bound(m_marks.begin(), m_marks.end(), tick, TickBefore);
    auto right = std::lower_bound(m_marks.begin(), m_marks.end(), tick, ByTick);
    if (upper == m_marks.begin() || right == m_marks.end()) {
        return std::unexpected(RulerError("lowRuleMark not valid"));
    }
    const RuleMark& left = *std::prev(upper);
    if (left.tick == right->tick) {
        return type == RuleMarkType::AfterSigns ? std::max(left.x, right->x) : std::min(left.x, right->x);
    }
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
    const Layout* layout = m_context != nullptr ? m_context->GetLayout() : nullptr;
    const auto current = layout != nullptr ? layout->GetCurrentRuler() : nullptr;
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
        const bool nearerLeft = x - left.x < right.x - x || right.tick == CurrentLineEndTick();
        tick = nearerLeft ? left.tick : right.tick;
    } else {
        const double ratio =
            right.x == left.x ? 0.0 : static_cast<double>(x - left.x) / static_cast<double>(right.x - left.x);
        tick = left.tick + TruncateToInt(static_cast<double>(right.tick - left.tick) * ratio);
    }
    return tick == m_endTick ? tick - 1 : tick;
}

std::expected<RuleMark, Error> Ruler::NearestMark(int x, const std::vector<RuleMarkType>& allowed) const
{
    if (m_marks.empty()) {
        return std::unexpected(RulerError("m_list expected to have values"));
    }
    const RuleMark* before = nullptr;
    for (const RuleMark& mark : m_marks) {
        if (std::find(allowed.begin(), allowed.end(), mark.type) == allowed.end()) {
            continue;
        }
        if (mark.x >= x) {
            return before != nullptr && x - before->x < mark.x - x ? *before : mark;
        }
        before = &mark;
    }
    if (before == nullptr) {
        return std::unexpected(RulerError("filteredMarks expected to have values"));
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

std::string FormatRuler(const Ruler& ruler)
{
    return fmt::format("tick {}, {} y {}, {}", ruler.GetStartTick(), ruler.GetEndTick(), ruler.GetTopY(),
                       ruler.GetBottomY());
}

} // namespace qs
