/*
 * Looks a face up in a small fixed table and returns its replacement. The match is exact, case
 * included, so "arial" comes back unchanged, as does a name not listed.
 */
#include "platform/facesubstitute.h"

#include <array>
#include <utility>

namespace platform {

std::string SubstituteFace(std::string_view face)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> substitutes{{
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Small Fonts", "DejaVu Sans"},
        {"MS Shell Dlg", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
    }};
    for (const auto& [from, to] : substitutes)
        if (face == from) return std::string(to);
    // An empty face equals no entry, so it gets its default here.
    return face.empty() ? std::string("DejaVu Sans") : std::string(face);
}

} // namespace platform
