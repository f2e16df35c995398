/*
 * Keeps the copied items in one vector under a mutex; a write replaces them all, and a read takes
 * the first whose type name matches exactly.
 */
#include "platform/memoryclipboard.h"

#include <algorithm>

namespace platform {

bool MemoryClipboard::SetData(const std::vector<ClipboardItem>& items)
{
    std::lock_guard lock(m_mutex);
    m_items = items;
    return true;
}

bool MemoryClipboard::HasFormat(const std::string& mimeType) const { return GetData(mimeType).has_value(); }

ClipboardData MemoryClipboard::ReadData(const std::string& mimeType, std::size_t largest) const
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const ClipboardItem& item) { return item.mimeType == mimeType; });
    if (it == m_items.end()) return {};
    // The size is reported even when the bytes are held back: 10 stored bytes read with a largest
    // of 4 give size 10 and no bytes.
    ClipboardData read{std::nullopt, it->data.size()};
    if (read.size <= largest) read.bytes = it->data;
    return read;
}

} // namespace platform
