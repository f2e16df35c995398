#pragma once

#include <typeinfo>

#include "qscore/context/iqscontext.h"

namespace qs {

// Finds a role that a context's object plays beside the roles the context
// hands out: one declared in an area above the context, which the context
// cannot name (the page's layout, the page's parts). Null without a context
// or for a context that does not play it.
//
// Asking an object for a role searches its classes (about a tenth of a
// microsecond for the program's context), and callers ask for the layout
// once per part or more. The answer is the same for any object of the same
// type at the same address, so each thread keeps its last answer per role.
template <class Role>
[[nodiscard]] const Role* FindRole(const IQSContext* context)
{
    thread_local const IQSContext* lastContext = nullptr;
    thread_local const std::type_info* lastType = nullptr;
    thread_local const Role* lastRole = nullptr;
    if (context == nullptr) return nullptr;
    const std::type_info* type = &typeid(*context);
    if (context != lastContext || type != lastType) {
        lastRole = dynamic_cast<const Role*>(context);
        lastContext = context;
        lastType = type;
    }
    return lastRole;
}

} // namespace qs
