#pragma once

#include <string>

#include "common/objecttype.h"

namespace qs {

// The names of object kinds. Pure functions: safe on any thread. A stored
// code is checked against the list of every kind (ObjectKinds), which also
// knows the kinds this table does not name.
class ObjectTypeUtils {
public:
    // The name shown to users and written to the JSON export; "Stave" for
    // anything without a name of its own.
    static std::string GetDisplayName(ObjectType type);
};

} // namespace qs
