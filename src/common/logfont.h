#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/utf8cut.h"

namespace qs {

// Every field of a logical font record. A face name set here is zero-filled
// after its terminator; one read from a song file keeps the bytes that
// followed its terminator there, so the file saves back as it was read.
struct LogFont {
    static constexpr std::size_t kFaceSize = 32;

    std::int32_t height{};
    std::int32_t width{};
    std::int32_t escapement{};
    std::int32_t orientation{};
    std::int32_t weight{};
    std::uint8_t italic{};
    std::uint8_t underline{};
    std::uint8_t strikeOut{};
    std::uint8_t charSet{};
    std::uint8_t outPrecision{};
    std::uint8_t clipPrecision{};
    std::uint8_t quality{};
    std::uint8_t pitchAndFamily{};
    std::array<char, kFaceSize> faceName{};

    std::string FaceName() const
    {
        std::size_t n = 0;
        while (n < kFaceSize && faceName[n] != 0) ++n;
        return std::string(faceName.data(), n);
    }
    // Stores at most 31 bytes, cut on a UTF-8 character boundary, and zero-fills the rest.
    void SetFaceName(std::string_view name)
    {
        const std::string_view kept = CutUtf8(name, kFaceSize - 1);
        faceName.fill(0);
        std::ranges::copy(kept, faceName.begin());
    }

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

} // namespace qs
