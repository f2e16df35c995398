/*
 * Files each placeholder in a vector for order and a map for lookup; Remove clears only the map
 * entry, so InOrder still gives it.
 */
#include "qscore/io/connectlist.h"

namespace qs::io {

std::shared_ptr<ConnectObject> ConnectList::Find(int key) const
{
    const auto found = m_byKey.find(key);
    return found != m_byKey.end() ? found->second : nullptr;
}

void ConnectList::Add(const std::shared_ptr<ConnectObject>& placeholder)
{
    m_order.push_back(placeholder);
    m_byKey.insert_or_assign(placeholder->key, placeholder);
}

void ConnectList::Remove(int key) { m_byKey.erase(key); }

} // namespace qs::io
