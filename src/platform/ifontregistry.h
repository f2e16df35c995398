#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "common/error.h"

namespace platform {

// Fonts the program brings along, usable by this process only.
class IFontRegistry {
public:
    virtual ~IFontRegistry() = default;

    // Registers the font file and returns an id for removing it; a file that
    // is missing or not a font gives an error naming it.
    virtual std::expected<int, qs::Error> AddPrivateFont(const std::filesystem::path& file) = 0;
    // False for an id that is not registered.
    virtual bool RemovePrivateFont(int id) = 0;
    // Whether text can be drawn in the family itself, from a font registered
    // here or one installed on the system, rather than in a stand-in.
    [[nodiscard]] virtual bool HasFamily(const std::string& family) const = 0;
};

} // namespace platform
