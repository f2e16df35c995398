#pragma once

#include <cstdint>

namespace qs {

// A font described by one logical font record.
class IFont {
public:
    virtual ~IFont() = default;
    virtual std::int32_t GetHeight() const = 0;
    virtual void SetHeight(std::int32_t height) = 0;
};

} // namespace qs
