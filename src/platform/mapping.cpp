/*
 * Converts points between logical and device units through a window and a viewport, each an origin
 * and an extent. The map mode decides whether the extents are fixed from the resolution or set by
 * the caller, and the isotropic mode refits the viewport after each accepted change. Both
 * directions share Transform, with window and viewport swapping roles.
 */
#include "platform/mapping.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

// Logical units per inch of the fixed map modes.
int UnitsPerInch(MapMode mode)
{
    switch (mode) {
    case MapMode::LoMetric:
        return 254;
    case MapMode::HiMetric:
        return 2540;
    case MapMode::LoEnglish:
        return 100;
    case MapMode::HiEnglish:
        return 1000;
    case MapMode::Twips:
        return 1440;
    default:
        return 0;
    }
}

// Halves round upwards: 2.5 gives 3 and -2.5 gives -2. The range is tested before the cast, which
// is undefined for a value an int cannot hold.
std::optional<int> RoundToInt(double v)
{
    const double r = std::floor(v + 0.5);
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> Transform(int value, int fromOrigin, int fromExtent, int toOrigin, int toExtent)
{
    if (fromExtent == 0) return std::nullopt;
    // Working in double keeps the difference and the product from overflowing an int. With origins
    // at 0, a window extent of 254 and a viewport extent of -96, 127 becomes -48.
    const double v = (static_cast<double>(value) - fromOrigin) * toExtent / fromExtent + toOrigin;
    return RoundToInt(v);
}

std::optional<geom::Point<int>> Combine(std::optional<int> x, std::optional<int> y)
{
    if (!x || !y) return std::nullopt;
    return geom::Point<int>{*x, *y};
}

} // namespace

Mapping::Mapping(geom::Size<int> resolution)
    : m_resolution{resolution.cx > 0 ? resolution.cx : 96, resolution.cy > 0 ? resolution.cy : 96}
{}

MapMode Mapping::SetMapMode(MapMode mode)
{
    // The mode is stored first because ApplyFixedExtents looks its units up by it. Origins stay as
    // they were.
    const MapMode previous = m_mode;
    m_mode = mode;
    if (mode == MapMode::Text) {
        m_windowExt = {1, 1};
        m_viewportExt = {1, 1};
    } else if (!HasFreeExtents()) {
        ApplyFixedExtents();
    } else if (mode == MapMode::Isotropic) {
        FixIsotropic();
    }
    return previous;
}

geom::Point<int> Mapping::SetWindowOrg(geom::Point<int> origin)
{
    const auto previous = m_windowOrg;
    m_windowOrg = origin;
    return previous;
}

geom::Point<int> Mapping::SetViewportOrg(geom::Point<int> origin)
{
    const auto previous = m_viewportOrg;
    m_viewportOrg = origin;
    return previous;
}

geom::Size<int> Mapping::SetWindowExt(geom::Size<int> extent)
{
    const auto previous = m_windowExt;
    // A zero extent is refused because conversions divide by it. The return value is the old
    // extent either way, so it does not tell a refusal.
    if (!HasFreeExtents() || extent.cx == 0 || extent.cy == 0) return previous;
    m_windowExt = extent;
    // The refit starts from the viewport as last narrowed, not as last requested, so set the
    // window extent before the viewport extent.
    if (m_mode == MapMode::Isotropic) FixIsotropic();
    return previous;
}

geom::Size<int> Mapping::SetViewportExt(geom::Size<int> extent)
{
    const auto previous = m_viewportExt;
    if (!HasFreeExtents() || extent.cx == 0 || extent.cy == 0) return previous;
    m_viewportExt = extent;
    if (m_mode == MapMode::Isotropic) FixIsotropic();
    return previous;
}

std::optional<geom::Point<int>> Mapping::LPtoDP(geom::Point<int> p) const
{
    return Combine(Transform(p.x, m_windowOrg.x, m_windowExt.cx, m_viewportOrg.x, m_viewportExt.cx),
                   Transform(p.y, m_windowOrg.y, m_windowExt.cy, m_viewportOrg.y, m_viewportExt.cy));
}

std::optional<geom::Point<int>> Mapping::DPtoLP(geom::Point<int> p) const
{
    return Combine(Transform(p.x, m_viewportOrg.x, m_viewportExt.cx, m_windowOrg.x, m_windowExt.cx),
                   Transform(p.y, m_viewportOrg.y, m_viewportExt.cy, m_windowOrg.y, m_windowExt.cy));
}

double Mapping::ScaleX() const { return static_cast<double>(m_viewportExt.cx) / m_windowExt.cx; }

double Mapping::ScaleY() const { return static_cast<double>(m_viewportExt.cy) / m_windowExt.cy; }

void Mapping::ApplyFixedExtents()
{
    const int units = UnitsPerInch(m_mode);
    m_windowExt = {units, units};
    // The negative height makes logical y grow upwards while device y grows downwards.
    m_viewportExt = {m_resolution.cx, -m_resolution.cy};
}

// With equal resolutions, a 100 by 100 window and a 200 by 100 viewport, x units are twice as
// large, so the viewport width is halved to 100.
void Mapping::FixIsotropic()
{
    // Compare the physical size of one logical unit on each axis (inches) and
    // shrink the axis whose unit is larger, keeping its sign and never reaching zero.
    const double xdim = std::fabs(static_cast<double>(m_viewportExt.cx) / (m_resolution.cx * double(m_windowExt.cx)));
    const double ydim = std::fabs(static_cast<double>(m_viewportExt.cy) / (m_resolution.cy * double(m_windowExt.cy)));
    auto narrow = [](int& extent, double factor) {
        const int sign = extent >= 0 ? 1 : -1;
        const int v = static_cast<int>(std::floor(extent * factor + 0.5));
        // An extent rounded to 0 becomes 1 or -1, since DPtoLP divides by it.
        extent = v != 0 ? v : sign;
    };
    if (xdim > ydim)
        narrow(m_viewportExt.cx, ydim / xdim);
    else if (xdim < ydim)
        narrow(m_viewportExt.cy, xdim / ydim);
}

} // namespace platform
