#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace qs {

// The object as the final class Kind, or null when it is of another kind. A
// final class is told by the object's exact type, one comparison, where a
// dynamic_cast walks the object's bases comparing their names: a page's build
// asks this several times for every note and beam it draws.
template <class Kind, class Object>
[[nodiscard]] auto* AsExactKind(Object& object)
{
    static_assert(std::is_final_v<Kind> && std::is_base_of_v<std::remove_const_t<Object>, Kind>);
    using Target = std::conditional_t<std::is_const_v<Object>, const Kind, Kind>;
    return typeid(object) == typeid(Kind) ? static_cast<Target*>(&object) : nullptr;
}

// Shares the ownership of the object; empty for an empty pointer.
template <class Kind, class Object>
[[nodiscard]] std::shared_ptr<Kind> AsExactKind(const std::shared_ptr<Object>& object)
{
    Kind* kind = object ? AsExactKind<Kind>(*object) : nullptr;
    return kind != nullptr ? std::shared_ptr<Kind>(object, kind) : nullptr;
}

} // namespace qs
