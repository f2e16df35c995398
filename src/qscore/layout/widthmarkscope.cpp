#include "qscore/layout/widthmarkscope.h"

#include "common/objecttype.h"

namespace qs {

namespace {

thread_local WidthMarkScope::Memo* t_widthMarkMemo = nullptr;

template <class S>
void Keep(WidthMarkScope::Signs<S>& signs, ObjectList::key_type key, const IPersistable* entry)
{
    if (const auto sign = AsSpacingSign<S>(entry)) signs.emplace_back(key, sign);
}

} // namespace

WidthMarkScope::WidthMarkScope(const ObjectList& globalList) : m_outer(t_widthMarkMemo)
{
    // An outer memo still true for the list serves; one that is stale would only be walked past.
    if (m_outer != nullptr && m_outer->list == &globalList &&
        (!m_outer->gathered || m_outer->length == globalList.size())) {
        return;
    }
    m_memo.list = &globalList;
    t_widthMarkMemo = &m_memo;
}

WidthMarkScope::~WidthMarkScope() { t_widthMarkMemo = m_outer; }

void WidthMarkScope::Gather(Memo& memo)
{
    memo.gathered = true;
    memo.length = memo.list->size();
    for (const auto& [key, entry] : *memo.list) {
        if (!entry) continue;
        // The kind is asked first: most entries are tempos, which need no cast.
        if (entry->GetObjectType() == ObjectType::TimeSig) {
            Keep(memo.timeSigs, key, entry.get());
            continue;
        }
        Keep(memo.pads, key, entry.get());
        Keep(memo.regions, key, entry.get());
        Keep(memo.ends, key, entry.get());
    }
}

const WidthMarkScope::Memo* WidthMarkScope::For(const ObjectList& globalList)
{
    Memo* memo = t_widthMarkMemo;
    if (memo == nullptr || memo->list != &globalList) return nullptr;
    if (!memo->gathered) Gather(*memo);
    return memo->length == globalList.size() ? memo : nullptr;
}

} // namespace qs
