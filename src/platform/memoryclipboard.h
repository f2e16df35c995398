#pragma once

#include <mutex>

#include "platform/iclipboard.h"

namespace platform {

// A clipboard that lives in this process only: for tests and for running
// without a display.
class MemoryClipboard : public IClipboard {
public:
    bool SetData(const std::vector<ClipboardItem>& items) override;
    bool HasFormat(const std::string& mimeType) const override;
    ClipboardData ReadData(const std::string& mimeType, std::size_t largest) const override;

private:
    mutable std::mutex m_mutex;
    std::vector<ClipboardItem> m_items;
};

} // namespace platform
