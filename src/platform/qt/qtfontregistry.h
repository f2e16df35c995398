#pragma once

#include <set>

#include "platform/ifontregistry.h"

namespace platform::qt {

// Fonts registered with Qt for this process only.
class QtFontRegistry : public IFontRegistry {
public:
    std::expected<int, qs::Error> AddPrivateFont(const std::filesystem::path& file) override;
    bool RemovePrivateFont(int id) override;
    [[nodiscard]] bool HasFamily(const std::string& family) const override;

private:
    std::set<int> m_ids; // Qt answers true for removing an id twice, so the ids are kept here
};

} // namespace platform::qt
