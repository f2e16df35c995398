#include "qscore/layout/widthmarkscope.h"

#include "common/objecttype.h"

namespace qs {

namespace {

thread_local const WidthMarkScope::Memo* t_widthMarkMemo = nullptr;

template <class S>
void Gather(WidthMarkScope::Signs<S>& signs, ObjectList::key_type key, const IPersistable* entry)
{
    if (const auto sign = AsSpacingSign<S>(entry)) signs.emplace_back(key, sign);
}

} // namespace

WidthMarkScope::WidthMarkScope(const ObjectList& globalList) : m_outer(t_widthMarkMemo)
{
    if (For(globalList) != nullptr) return;
    m_memo.list = &globalList;
    m_memo.length = globalList.size();
    for (const auto& [key, entry] : globalList) {
        if (!entry) continue;
        // The kind is asked first: most entries are tempos, which need no cast.
        if (entry->GetObjectType() == ObjectType::TimeSig) {
            Gather(m_memo.timeSigs, key, entry.get());
            continue;
        }
        Gather(m_memo.pads, key, entry.get());
        Gather(m_memo.regions, key, entry.get());
        Gather(m_memo.ends, key, entry.get());
    }
    t_widthMarkMemo = &m_memo;
}

WidthMarkScope::~WidthMarkScope() { t_widthMarkMemo = m_outer; }

const WidthMarkScope::Memo* WidthMarkScope::For(const ObjectList& globalList)
{
    const Memo* memo = t_widthMarkMemo;
    return memo != nullptr && memo->list == &globalList && memo->length == globalList.size() ? memo : nullptr;
}

} // namespace qs
