#pragma once

namespace geom {

// A point in logical page units (or device units where a caller says so).
template <typename T>
struct Point {
    T x{};
    T y{};

    constexpr Point() = default;
    constexpr Point(T px, T py) : x(px), y(py) {}

    friend constexpr bool operator==(const Point&, const Point&) = default;
    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point& operator+=(const Point& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Point& operator-=(const Point& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
};

} // namespace geom
