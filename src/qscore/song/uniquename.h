#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "qscore/song/readertext.h"

namespace qs {

// Tracks and staves are found by name without regard to case, so two names
// that differ only in case are one name to every lookup and are taken as one
// here too.
template <class Items, class Item>
[[nodiscard]] bool NameTakenByOther(const Items& others, const Item& item, const std::string& name)
{
    return std::ranges::any_of(
        others, [&](const auto& other) { return other && &*other != &item && EqualsNoCase(other->GetName(), name); });
}

// The first number from `from` on whose "NAME n" is not taken.
template <class Taken>
[[nodiscard]] int FirstFreeNumber(const std::string& name, const Taken& taken, int from = 2)
{
    for (int number = from;; ++number) {
        if (!taken(fmt::format("{} {}", name, number))) return number;
    }
}

// The name the item must take so that no other of the list shares its name:
// "NAME 2", "NAME 3" ..., the first that none of them has; nothing when its
// name is free already, or empty.
template <class Items, class Item>
[[nodiscard]] std::optional<std::string> FreeNameFor(const Items& others, const Item& item)
{
    const std::string& name = item.GetName();
    const auto taken = [&](const std::string& candidate) { return NameTakenByOther(others, item, candidate); };
    if (name.empty() || !taken(name)) return std::nullopt;
    return fmt::format("{} {}", name, FirstFreeNumber(name, taken));
}

} // namespace qs
