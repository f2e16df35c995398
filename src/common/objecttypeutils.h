#pragma once

#include <cstdint>
#include <string>

#include "common/objecttype.h"

namespace qs {

// Checks and names of object kinds. Pure functions: safe on any thread.
class ObjectTypeUtils {
public:
    // The stored 16-bit code as a kind, or Stave (0) when the code names no kind.
    static ObjectType Validate(std::uint16_t code);
    // The name shown to users and written to the JSON export; "Stave" for
    // anything without a name of its own.
    static std::string GetDisplayName(ObjectType type);
};

} // namespace qs
