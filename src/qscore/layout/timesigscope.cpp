/*
 * Gathers a list's time signatures once and offers them through a thread-local pointer. Each scope
 * saves the previous pointer and restores it, so scopes must end in reverse order on the thread
 * that opened them.
 */
#include "qscore/layout/timesigscope.h"

#include "common/objecttype.h"

namespace qs {

namespace {

thread_local const TimeSigScope::Memo* t_timeSigMemo = nullptr;

} // namespace

TimeSigScope::TimeSigScope(const ObjectList& globalList) : m_outer(t_timeSigMemo)
{
    m_memo.list = &globalList;
    m_memo.length = globalList.size();
    for (const auto& [key, entry] : globalList) {
        if (!entry || entry->GetObjectType() != ObjectType::TimeSig) continue;
        if (const auto sign = AsSpacingSign<ITimeSigSpacing>(entry.get())) m_memo.signs.emplace_back(key, sign);
    }
    t_timeSigMemo = &m_memo;
}

TimeSigScope::~TimeSigScope() { t_timeSigMemo = m_outer; }

const TimeSigScope::Memo* TimeSigScope::For(const ObjectList& globalList)
{
    const Memo* memo = t_timeSigMemo;
    // Outer scopes are not tried: inside a scope for another list, this list gets null.
    return memo != nullptr && memo->list == &globalList && memo->length == globalList.size() ? memo : nullptr;
}

} // namespace qs
