#pragma once

namespace geom {

// A width and height; also the result of measuring text.
template <typename T>
struct Size {
    T cx{};
    T cy{};

    constexpr Size() = default;
    constexpr Size(T w, T h) : cx(w), cy(h) {}

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

} // namespace geom
