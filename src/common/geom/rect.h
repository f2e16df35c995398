/*
 * Holds a rectangle as four edges and derives size, hit tests and combinations from them. The
 * constructors keep the edges as given, even crossed ones, which IsEmpty reports as empty and
 * Normalized puts in order. The operations return new values and leave the rectangle itself
 * unchanged.
 */
#pragma once

#include <algorithm>

#include "common/geom/point.h"
#include "common/geom/size.h"

namespace geom {

// A rectangle with exclusive right and bottom edges, as the drawing code expects.
template <typename T>
struct Rect {
    T left{};
    T top{};
    T right{};
    T bottom{};

    constexpr Rect() = default;
    constexpr Rect(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
    constexpr Rect(Point<T> topLeft, Point<T> bottomRight)
        : left(topLeft.x),
          top(topLeft.y),
          right(bottomRight.x),
          bottom(bottomRight.y)
    {}
    constexpr Rect(Point<T> topLeft, Size<T> size)
        : left(topLeft.x),
          top(topLeft.y),
          right(topLeft.x + size.cx),
          bottom(topLeft.y + size.cy)
    {}

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    // Negative when the edges are crossed, as is Height.
    constexpr T Width() const { return right - left; }
    constexpr T Height() const { return bottom - top; }
    constexpr Point<T> TopLeft() const { return {left, top}; }
    constexpr Point<T> BottomRight() const { return {right, bottom}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With left 0 and right 10, x = 0 is inside and x = 10 is not, so rectangles that share an
    // edge never both claim a point.
    constexpr bool Contains(Point<T> p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr Rect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    constexpr Rect Offset(T dx, T dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Negative amounts shrink and can cross the edges: 0 to 10 inflated by -6 runs from 6 to 4.
    constexpr Rect Inflated(T dx, T dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr bool Intersects(const Rect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    constexpr Rect Union(const Rect& o) const
    {
        // An empty side is left out, or a default rectangle would stretch the result to the
        // origin: joined with (50, 50, 60, 60) it would give (0, 0, 60, 60).
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
};

} // namespace geom
