#pragma once

#include "platform/iclipboard.h"

namespace platform::qt {

// The system clipboard through Qt; formats are MIME types.
class QtClipboard : public IClipboard {
public:
    bool SetData(const std::vector<ClipboardItem>& items) override;
    bool HasFormat(const std::string& mimeType) const override;
    ClipboardData ReadData(const std::string& mimeType, std::size_t largest) const override;
};

} // namespace platform::qt
