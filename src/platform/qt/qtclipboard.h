#pragma once

#include "platform/iclipboard.h"

namespace platform::qt {

// The system clipboard through Qt; formats are MIME types.
class QtClipboard : public IClipboard {
public:
    bool SetData(const std::vector<ClipboardItem>& items) override;
    bool HasFormat(const std::string& mimeType) const override;
    std::optional<std::vector<std::uint8_t>> GetData(const std::string& mimeType) const override;
};

} // namespace platform::qt
